/*
 * Shares the _data() rows and the message check used when a document is saved with a line under
 * modification. righeRigaInModifica fills the columns a test reads, and
 * verificaMessaggiRigaInModifica checks the scripted dialogs against what those columns and the
 * test's outcome expect.
 */
#include "support/RigaInModificaAttesa.h"

#include "support/DialoghiScriptati.h"

#include <QTest>

namespace testsupport {

const QString DomandaRigaInModifica = QStringLiteral("Attenzione! La riga in modifica non e' stata aggiornata.\n"
                                                     "Vuoi aggiornare la riga prima di registrare il documento?");

void righeRigaInModifica(const QString &quantita, const QString &conSi, const QString &comePrima)
{
    QTest::addColumn<QString>("quantita");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("domanda");
    QTest::addColumn<QString>("memorizzata");
    QTest::newRow("changed, yes") << quantita << int(ui::Risposta::Si) << true << conSi;
    QTest::newRow("changed, no") << quantita << int(ui::Risposta::No) << true << comePrima;
    // Cancel stops the save, so the expected stored value is empty.
    QTest::newRow("changed, cancel") << quantita << int(ui::Risposta::Annulla) << true << QString();
    // With an empty quantita nothing is typed and no question comes, so the Si in this row answers
    // nothing and the line stays as loaded.
    QTest::newRow("unchanged") << QString() << int(ui::Risposta::Si) << false << comePrima;
}

void verificaMessaggiRigaInModifica(const DialoghiScriptati &dialoghi, bool domanda, const QString &titolo,
                                    bool salvato, const QString &esito)
{
    QStringList attesi;
    if (domanda)
        attesi << DomandaRigaInModifica;
    if (salvato)
        attesi << esito;
    // Comparing the whole list checks count and order too: an unexpected question or an extra
    // message fails here.
    QCOMPARE(dialoghi.testi(), attesi);
    if (!domanda)
        return;
    // Index 0 is the question because domanda put it first in attesi and the comparison above has
    // passed.
    QCOMPARE(dialoghi.messaggi[0].titolo, titolo);
    QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Domanda);
    QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNoAnnulla);
}

} // namespace testsupport
