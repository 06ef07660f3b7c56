#include "platform/ui/QtDialogService.h"

#include "platform/ui/EntrataDopoLaVista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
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

// A question of "Sì" and "No" alone has no way out: it is answered by one of them, never by Esc or
// by closing its window (the window manager's close box or Alt+F4, a session's end), and it asks the
// window manager for no close box. Any other message keeps Qt's way out: its "Annulla", or its only
// button.
class ScatolaMessaggio : public QMessageBox
{
public:
    ScatolaMessaggio(const Messaggio &messaggio, QWidget *genitore)
        : QMessageBox(iconaQt(messaggio.icona), messaggio.titolo, messaggio.testo, pulsantiQt(messaggio.pulsanti), genitore),
          m_senzaUscita(messaggio.pulsanti == Pulsanti::SiNo)
    {
        if (m_senzaUscita)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    }

protected:
    void keyPressEvent(QKeyEvent *evento) override
    {
        if (m_senzaUscita && evento->matches(QKeySequence::Cancel))
            return;
        // A button's letter alone clicks it with the key, as its access key does (Qt animates it
        // and clicks later).
        if (!(evento->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            for (QAbstractButton *pulsante : buttons())
                if (!pulsante->shortcut().isEmpty() && pulsante->shortcut()[0].key() == evento->key()) {
                    pulsante->click();
                    return;
                }
        QMessageBox::keyPressEvent(evento);
    }
    void closeEvent(QCloseEvent *evento) override
    {
        if (m_senzaUscita) {
            evento->ignore();
            return;
        }
        QMessageBox::closeEvent(evento);
    }

private:
    bool m_senzaUscita;
};

} // namespace

Risposta QtDialogService::mostra(const Messaggio &messaggio, QWidget *genitore)
{
    ScatolaMessaggio box(messaggio, genitore ? genitore : QApplication::activeWindow());
    new EntrataDopoLaVista(&box);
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
    QFileDialog dialogo(genitore, richiesta.titolo, richiesta.cartellaIniziale, richiesta.filtri.join(QStringLiteral(";;")));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, as the save's: a desktop's runs in another process, beyond the rule below.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    new EntrataDopoLaVista(&dialogo);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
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
    new EntrataDopoLaVista(&dialogo);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

} // namespace ui
