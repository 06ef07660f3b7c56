#include "platform/ui/QtDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

QMessageBox::Icon iconaQt(Icona icona)
{
    switch (icona) {
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Esclamazione: return QMessageBox::Warning;
    case Icona::Critica: return QMessageBox::Critical;
    case Icona::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons pulsantiQt(Pulsanti pulsanti)
{
    switch (pulsanti) {
    case Pulsanti::OkAnnulla: return QMessageBox::Ok | QMessageBox::Cancel;
    case Pulsanti::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Pulsanti::SiNoAnnulla: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Pulsanti::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

Risposta QtDialogService::mostra(const Messaggio &messaggio, QWidget *genitore)
{
    QMessageBox box(iconaQt(messaggio.icona), messaggio.titolo, messaggio.testo, pulsantiQt(messaggio.pulsanti),
                    genitore ? genitore : QApplication::activeWindow());
    if (auto si = box.button(QMessageBox::Yes))
        si->setText(QStringLiteral("&Sì"));
    if (auto no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("&No"));
    if (auto annulla = box.button(QMessageBox::Cancel))
        annulla->setText(QStringLiteral("Annulla"));
    switch (box.exec()) {
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Cancel: return Risposta::Annulla;
    default: return Risposta::Ok;
    }
}

QString QtDialogService::apriFile(const RichiestaFile &richiesta, QWidget *genitore)
{
    return QFileDialog::getOpenFileName(genitore, richiesta.titolo, richiesta.cartellaIniziale,
                                        richiesta.filtri.join(QStringLiteral(";;")));
}

QString QtDialogService::salvaFile(const RichiestaFile &richiesta, QWidget *genitore)
{
    QFileDialog dialogo(genitore, richiesta.titolo, richiesta.cartellaIniziale, richiesta.filtri.join(QStringLiteral(";;")));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(richiesta.suffissoPredefinito);
    // Qt's own dialog adds the suffix before it asks about replacing a file; a desktop's dialog asks
    // about the name as typed, and the suffix added afterwards would replace another file unasked.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

} // namespace ui
