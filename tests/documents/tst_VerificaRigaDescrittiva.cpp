/*
 * Tests VerificaRigaDescrittiva, which decides from the form's article code and description
 * whether the line being typed is descriptive. The rows show three rules. The code must be exactly
 * "***", or "***" followed by F or D in either case. Blanks around the code are not trimmed, and a
 * description made only of blanks, or an empty one, makes the line not descriptive.
 */
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "documents/data/FunzioniDettaglio.h"

#include <QTest>

using documenti::CampoDettaglio;
using testdocumenti::CampiFinti;

class tst_VerificaRigaDescrittiva : public QObject
{
    Q_OBJECT

private slots:
    void codici_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<bool>("descrittiva");
        QTest::newRow("plain text line") << "***" << "Trasporto a vostro carico" << true;
        QTest::newRow("invoices' text line") << "***F" << "Rif. ordine 12" << true;
        QTest::newRow("delivery notes' text line") << "***D" << "Consegna al piano" << true;
        // A small f is accepted as F.
        QTest::newRow("small letters count as capitals") << "***f" << "x" << true;
        QTest::newRow("blank description") << "***" << "   " << false;
        QTest::newRow("empty description") << "***D" << "" << false;
        // The code is compared as typed, so a leading blank already fails.
        QTest::newRow("blanks around the code") << " ***" << "x" << false;
        QTest::newRow("blank after the code") << "***F " << "x" << false;
        QTest::newRow("another marker") << "***X" << "x" << false;
        QTest::newRow("two stars") << "**" << "x" << false;
        QTest::newRow("article code") << "ART1" << "Vite" << false;
    }
    void codici()
    {
        QFETCH(QString, codice);
        QFETCH(QString, descrizione);
        CampiFinti frm;
        // The fake form's texts supply the two fields the function reads.
        frm.testi[CampoDettaglio::CodiceArticolo] = codice;
        frm.testi[CampoDettaglio::Descrizione] = descrizione;
        QTEST(modFunzioniComuni::VerificaRigaDescrittiva(frm), "descrittiva");
    }
};

QV_REGISTER_TEST(tst_VerificaRigaDescrittiva);
#include "tst_VerificaRigaDescrittiva.moc"
