/*
 * Tests modFunzioniComuni::VerificaNumeroCodiciIva, which says whether a line with a given VAT
 * item must be refused because the document would hold too many different VAT codes. Each data row
 * builds an ElencoDettagli from a list of VAT item ids, where 0 makes a descriptive line, and adds
 * item 6 to the fake form's combo. The test then compares the answer with the expected refusal and
 * checks the message box recorded by DialoghiScriptati. The rows show a limit of five distinct
 * counted codes. Repeats, descriptive lines and ids missing from the combo are not counted.
 */
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/FunzioniDettaglio.h"

#include <QTest>

using documenti::ElencoDettagli;
using documenti::RigaDettaglio;
using testdocumenti::CampiFinti;
using testsupport::DialoghiScriptati;

class tst_VerificaNumeroCodiciIva : public QObject
{
    Q_OBJECT

private slots:
    void limite_data()
    {
        QTest::addColumn<QList<qint64>>("inUso"); // the VAT items of the lines; 0: a descriptive line
        QTest::addColumn<qint64>("nuovo");
        QTest::addColumn<bool>("rifiutata");
        QTest::newRow("empty list") << QList<qint64>{} << qint64(6) << false;
        QTest::newRow("five codes, one of them again") << QList<qint64>{1, 2, 3, 4, 5} << qint64(1) << false;
        QTest::newRow("five codes, a sixth refused") << QList<qint64>{1, 2, 3, 4, 5} << qint64(6) << true;
        // Repeats count once: 1, 2, 3, 4, 4, 1 is four distinct codes, so 5 becomes the fifth and
        // is accepted.
        QTest::newRow("four codes, a fifth accepted") << QList<qint64>{1, 2, 3, 4, 4, 1} << qint64(5) << false;
        QTest::newRow("descriptive lines not counted") << QList<qint64>{1, 2, 0, 3, 4, 0} << qint64(5) << false;
        // 99 is not among the combo's items, so only 1 to 4 count and 6 is just a fifth code.
        QTest::newRow("item gone from the combo not counted") << QList<qint64>{1, 2, 3, 4, 99} << qint64(6) << false;
        QTest::newRow("item not in the combo refused too") << QList<qint64>{1, 2, 3, 4, 5} << qint64(42) << true;
    }
    void limite()
    {
        QFETCH(QList<qint64>, inUso);
        QFETCH(qint64, nuovo);
        QFETCH(bool, rifiutata);
        CampiFinti frm;
        // Item 6 is added to the combo so the "sixth code" rows offer a code the combo knows.
        frm.voci << qMakePair(QStringLiteral("F - 21%"), qint64(6));
        ElencoDettagli elenco;
        for (qint64 id : inUso) {
            RigaDettaglio riga;
            const bool descrittiva = id == 0;
            // Each line gets a key of its own kind from the list. The QVERIFY fails the row at
            // once if the list rejects a line, so the count always runs on the lines the row
            // describes.
            riga.chiave = elenco.nuovaChiave(descrittiva);
            riga.idArticolo = descrittiva ? RigaDettaglio::Descrittiva : RigaDettaglio::ArticoloDigitato;
            riga.idCodiceIva = id;
            QVERIFY(elenco.aggiungi(riga));
        }
        // Records the message boxes shown while it lives, so the refusal's box can be checked
        // below.
        DialoghiScriptati dialoghi;

        QCOMPARE(modFunzioniComuni::VerificaNumeroCodiciIva(nuovo, frm, elenco), rifiutata);

        // An accepted code shows nothing. A refusal shows exactly one informational OK box with
        // this fixed text and title.
        if (!rifiutata) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            return;
        }
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Attenzione! Impossibile aggiungere questo articolo a causa "
                                                            "di un numero troppo elevato di codici IVA differenti!"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("CODICE IVA"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::Ok);
    }
};

QV_REGISTER_TEST(tst_VerificaNumeroCodiciIva);
#include "tst_VerificaNumeroCodiciIva.moc"
