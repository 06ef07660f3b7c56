/*
 * Runs the detail-clearing routine on fake fields and checks that it blanks the line's texts, sets
 * its id and selected row to -1, and keeps only the article code, the price list and the three
 * discounts.
 */
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "documents/data/FunzioniDettaglio.h"

#include <QTest>

using documenti::CampoDettaglio;
using testdocumenti::CampiFinti;

class tst_PulisciCampiDettaglio : public QObject
{
    Q_OBJECT

private slots:
    void svuotaLaRigaMaNonCodiceScontiListino()
    {
        CampiFinti frm;
        const QList<CampoDettaglio> tutti{CampoDettaglio::CodiceArticolo, CampoDettaglio::Descrizione,
                                          CampoDettaglio::UnitaMisura,    CampoDettaglio::Quantita,
                                          CampoDettaglio::Listino,        CampoDettaglio::Prezzo,
                                          CampoDettaglio::Sconto1,        CampoDettaglio::Sconto2,
                                          CampoDettaglio::Sconto3,        CampoDettaglio::PrezzoScontato,
                                          CampoDettaglio::TotaleRiga};
        // Each field gets its own text, "x" and its number, so a kept field holding another
        // field's text would fail.
        for (CampoDettaglio campo : tutti)
            frm.testi[campo] = QStringLiteral("x%1").arg(int(campo));
        // Both start away from -1, so the compares below show the call reset them.
        frm.id = 42;
        frm.selezionata = 3;

        modFunzioniComuni::PulisciCampiDettaglio(frm);

        QCOMPARE(frm.id, qint64(-1));
        QCOMPARE(frm.selezionata, -1);
        for (CampoDettaglio campo : tutti) {
            // The five fields that must keep their texts; every other field must come back empty.
            const bool resta = campo == CampoDettaglio::CodiceArticolo || campo == CampoDettaglio::Listino ||
                               campo == CampoDettaglio::Sconto1 || campo == CampoDettaglio::Sconto2 ||
                               campo == CampoDettaglio::Sconto3;
            QCOMPARE(frm.testi.value(campo), resta ? QStringLiteral("x%1").arg(int(campo)) : QString());
        }
    }
};

QV_REGISTER_TEST(tst_PulisciCampiDettaglio);
#include "tst_PulisciCampiDettaglio.moc"
