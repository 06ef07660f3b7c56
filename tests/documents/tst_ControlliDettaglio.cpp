/*
 * Builds a line-entry window from real widgets and checks that documenti::ControlliDettaglio maps
 * each CampoDettaglio field onto them. It also checks that the shared line procedures work through
 * it: computing the line total, validating the line and clearing the line fields. FinestraRighe
 * forwards every CampiDettaglio call to its ControlliDettaglio member, except the discounts in
 * force, which come from its own sconti field.
 */
#include "support/TestRegistry.h"

#include "core/CaricaCombo.h"
#include "documents/CaricaNumeriListini.h"
#include "documents/ControlliDettaglio.h"
#include "documents/data/FunzioniDettaglio.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using documenti::CampoDettaglio;

namespace {

// A line-entry window as the document windows build theirs: controls, forwarded overrides.
class FinestraRighe : public QWidget, public documenti::CampiDettaglio
{
public:
    // The widgets are created and stored in the member's pointers before any field is read, since
    // every forwarded call goes through those pointers.
    FinestraRighe()
    {
        auto *layout = new QVBoxLayout(this);
        const auto casella = [this, layout] {
            auto *c = new QLineEdit(this);
            layout->addWidget(c);
            return c;
        };
        const auto combo = [this, layout](bool modificabile) {
            auto *c = new QComboBox(this);
            c->setEditable(modificabile);
            layout->addWidget(c);
            return c;
        };
        m.txtCodiceArticolo = casella();
        m.txtDescrizione = casella();
        // The unit combo is editable, so a unit that is not in the list can still be typed.
        m.cmbUnitaMisura = combo(true);
        modMain::CaricaUnitaMisura(m.cmbUnitaMisura);
        m.txtQuantita = casella();
        m.cmbListino = combo(false);
        modFunzioniComuni::CaricaNumeriListini(m.cmbListino);
        m.txtPrezzo = casella();
        // The three discount boxes fill txtSconto in order, so Sconto2 is the second box,
        // txtSconto[1].
        for (auto &s : m.txtSconto)
            s = casella();
        m.txtPrezzoScontato = casella();
        m.txtTotaleRiga = casella();
        m.cmbIva = combo(false);
        // The item data holds the VAT item's id, which idVoceIva reads back: 5 for E - 0%.
        m.cmbIva->addItem(QStringLiteral("A - 22%"), 1);
        m.cmbIva->addItem(QStringLiteral("E - 0%"), 5);
        // No VAT item is chosen at the start, so a line cannot pass validation until one is
        // picked.
        m.cmbIva->setCurrentIndex(-1);
    }

    documenti::ControlliDettaglio m;
    // Discounts start at zero and are set by each test, standing in for the customer's discounts.
    ScontiInCascata sconti{};

    QString testo(CampoDettaglio c) const override { return m.testo(c); }
    void impostaTesto(CampoDettaglio c, const QString &t) override { m.impostaTesto(c, t); }
    void attiva(CampoDettaglio c) override { m.attiva(c); }
    qint64 idArticolo() const override { return m.idArticolo(); }
    void impostaIdArticolo(qint64 id) override { m.impostaIdArticolo(id); }
    int numeroVociIva() const override { return m.numeroVociIva(); }
    QString testoVoceIva(int i) const override { return m.testoVoceIva(i); }
    qint64 idVoceIva(int i) const override { return m.idVoceIva(i); }
    int voceIvaSelezionata() const override { return m.voceIvaSelezionata(); }
    void selezionaVoceIva(int i) override { m.selezionaVoceIva(i); }
    ScontiInCascata scontiInVigore() const override { return sconti; }
    // Does nothing, so calculating the line has no side effects on the window.
    void impostaCalcoloInCorso(bool) override {}
};

} // namespace

class tst_ControlliDettaglio : public QObject
{
    Q_OBJECT

private slots:
    void campiSuiControlli()
    {
        FinestraRighe frm;
        QCOMPARE(frm.idArticolo(), qint64(-1)); // a code typed, until a search finds one
        QCOMPARE(frm.testo(CampoDettaglio::Listino), QString()); // no list chosen
        frm.impostaTesto(CampoDettaglio::Listino, QStringLiteral("3"));
        // The list combo holds the numbers 1 to 10 from CaricaNumeriListini, so the text "3"
        // selects index 2.
        QCOMPARE(frm.m.cmbListino->currentIndex(), 2);
        // The text Cf matches no item of the editable combo and is kept as typed.
        frm.impostaTesto(CampoDettaglio::UnitaMisura, QStringLiteral("Cf")); // not an item: typed
        QCOMPARE(frm.testo(CampoDettaglio::UnitaMisura), QStringLiteral("Cf"));
        frm.impostaTesto(CampoDettaglio::Sconto2, QStringLiteral("5"));
        QCOMPARE(frm.m.txtSconto[1]->text(), QStringLiteral("5"));
        QCOMPARE(frm.idVoceIva(1), qint64(5));
    }

    void procedureSuiControlli()
    {
        FinestraRighe frm;
        frm.m.txtCodiceArticolo->setText(QStringLiteral("ART1"));
        frm.impostaIdArticolo(12);
        frm.m.txtDescrizione->setText(QStringLiteral("Vite"));
        frm.m.cmbUnitaMisura->setEditText(QStringLiteral("Pz"));
        frm.m.txtQuantita->setText(QStringLiteral("2"));
        frm.m.txtPrezzo->setText(QStringLiteral("100"));
        // 100 less 10% three times in cascade gives 90, then 81, then 72,90. With quantity 2 the
        // line total is 145,80.
        frm.sconti = {Percentuale::intera(10), Percentuale::intera(10), Percentuale::intera(10)};
        modFunzioniComuni::CalcolaTotaleRiga(frm);
        QCOMPARE(frm.m.txtPrezzoScontato->text(), QStringLiteral("72,90"));
        QCOMPARE(frm.m.txtTotaleRiga->text(), QStringLiteral("145,80"));

        // Choosing a VAT item is the last thing the filled line needs before validation accepts
        // it.
        frm.m.cmbIva->setCurrentIndex(1);
        QVERIFY(modFunzioniComuni::ValidaDettaglio(frm, QStringLiteral("Emissione documento")));

        frm.m.cmbListino->setCurrentIndex(4);
        // Clearing resets the article id, unit, total and VAT item, but keeps the code text and
        // the chosen list.
        modFunzioniComuni::PulisciCampiDettaglio(frm);
        QCOMPARE(frm.idArticolo(), qint64(-1));
        QCOMPARE(frm.m.txtCodiceArticolo->text(), QStringLiteral("ART1"));
        QCOMPARE(frm.m.cmbUnitaMisura->currentText(), QString());
        QCOMPARE(frm.m.txtTotaleRiga->text(), QString());
        QCOMPARE(frm.m.cmbIva->currentIndex(), -1);
        QCOMPARE(frm.m.cmbListino->currentIndex(), 4);
    }
};

QV_REGISTER_TEST(tst_ControlliDettaglio);
#include "tst_ControlliDettaglio.moc"
