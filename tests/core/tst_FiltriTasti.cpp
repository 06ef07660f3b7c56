#include "support/ComandiFinestra.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TastiDiModifica.h"
#include "support/TestRegistry.h"

#include "core/FiltriTasti.h"
#include "core/FiltroTastiCampo.h"
#include "platform/ui/ControlliFinestra.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace modValidazioneCampi_Caratteri;
using namespace testsupport;

namespace {

// The six filters by name, and FiltraTasto with the digit class.
int applica(const QString &filtro, int codice)
{
    if (filtro == QLatin1String("Codice")) return FiltroCodice(codice);
    if (filtro == QLatin1String("Numerico")) return FiltroNumerico(codice);
    if (filtro == QLatin1String("Cifre")) return FiltroCifre(codice);
    if (filtro == QLatin1String("Data")) return FiltroData(codice);
    if (filtro == QLatin1String("Importo")) return FiltroImporto(codice);
    if (filtro == QLatin1String("Lettere")) return FiltroLettere(codice);
    if (filtro == QLatin1String("FiltraTasto")) return modMain::FiltraTasto(codice, modMain::TipoCifre);
    qFatal("unknown filter");
}

// A small card on the screen: the box with its label, as the windows build their fields.
struct Scheda {
    QWidget finestra;
    QLineEdit *campo = new QLineEdit(&finestra);
    QLabel *etichetta = new QLabel(QStringLiteral("&Sconti"), &finestra);
    Scheda()
    {
        finestra.setWindowTitle(QStringLiteral("Emissione documento"));
        etichetta->setBuddy(campo);
        auto *colonna = new QVBoxLayout(&finestra);
        colonna->addWidget(etichetta);
        colonna->addWidget(campo);
        finestra.show();
    }
};

// What an input method hands over, a text and no keys: the platform's input context sends it
// straight to the box with the keyboard, not through the window.
void componi(QLineEdit *campo, const QString &testo)
{
    tastieraSu(campo);
    QInputMethodEvent composto;
    composto.setCommitString(testo);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composto);
}

void attendi()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class tst_FiltriTasti : public QObject
{
    Q_OBJECT

private slots:
    void filtri_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("codice");
        QTest::addColumn<bool>("tenuto");
        struct Caso {
            const char *filtro;
            int codice;
            bool tenuto;
        };
        const Caso casi[] = {
            // Article codes: symbols, digits, letters without J, the blank.
            {"Codice", '/', true}, {"Codice", '*', true}, {"Codice", ' ', true}, {"Codice", '(', true},
            {"Codice", '-', true}, {"Codice", '0', true}, {"Codice", 'K', true}, {"Codice", 'Z', true},
            {"Codice", 'j', false}, {"Codice", 'J', false}, {"Codice", 0xE0 /* à */, false}, {"Codice", 'a', false},
            {"Codice", '.', false}, {"Codice", ',', false},
            // Letters: 25 upper-case letters and the blank.
            {"Lettere", 'K', true}, {"Lettere", 'W', true}, {"Lettere", 'X', true}, {"Lettere", 'Y', true},
            {"Lettere", ' ', true}, {"Lettere", 'J', false}, {"Lettere", 'a', false}, {"Lettere", '1', false},
            // Digits.
            {"Numerico", '5', true}, {"Numerico", ' ', false}, {"Numerico", ',', false}, {"Numerico", '-', false},
            {"Cifre", '0', true}, {"Cifre", '9', true}, {"Cifre", ' ', false}, {"Cifre", 'A', false},
            // Dates: the point separates as the slash and the dash do.
            {"Data", '/', true}, {"Data", '-', true}, {"Data", '3', true}, {"Data", '.', true}, {"Data", ' ', false},
            {"Data", ',', false},
            // Amounts: sign and both separators anywhere.
            {"Importo", '-', true}, {"Importo", '.', true}, {"Importo", ',', true}, {"Importo", '7', true},
            {"Importo", ' ', false}, {"Importo", 'e', false}, {"Importo", '+', false},
            // Control codes pass the six filters: Backspace, Tab, Enter, Ctrl+V, 31.
            {"Codice", 8, true}, {"Lettere", 9, true}, {"Numerico", 13, true}, {"Cifre", 22, true},
            {"Data", 8, true}, {"Importo", 22, true}, {"Numerico", 31, true}, {"Importo", 0, true},
            // Characters beyond Latin-1 never pass.
            {"Codice", 0x141, false}, {"Importo", 0x20AC /* € */, false},
            // FiltraTasto, digits: only Enter, Backspace and the digits.
            {"FiltraTasto", 13, true}, {"FiltraTasto", 8, true}, {"FiltraTasto", '0', true}, {"FiltraTasto", '9', true},
            {"FiltraTasto", 9, false}, {"FiltraTasto", 22, false}, {"FiltraTasto", 27, false}, {"FiltraTasto", ' ', false},
            {"FiltraTasto", 'a', false}, {"FiltraTasto", '-', false},
        };
        for (const Caso &caso : casi)
            QTest::addRow("%s %d", caso.filtro, caso.codice) << QString::fromLatin1(caso.filtro) << caso.codice << caso.tenuto;
    }
    void filtri()
    {
        QFETCH(QString, filtro);
        QFETCH(int, codice);
        QFETCH(bool, tenuto);
        QCOMPARE(applica(filtro, codice), tenuto ? codice : 0);
    }

    void filtraTastoAltreClassiNonLimitano()
    {
        QCOMPARE(modMain::FiltraTasto('a', 1), int('a'));
        QCOMPARE(modMain::FiltraTasto(9, 0), 9);
    }

    void ilFiltroPerNomeEQuelloDellaRoutine()
    {
        for (int codice = 0; codice < 0x180; ++codice) {
            QCOMPARE(Filtra(TipoFiltro::Codice, codice), FiltroCodice(codice));
            QCOMPARE(Filtra(TipoFiltro::Numerico, codice), FiltroNumerico(codice));
            QCOMPARE(Filtra(TipoFiltro::Cifre, codice), FiltroCifre(codice));
            QCOMPARE(Filtra(TipoFiltro::Data, codice), FiltroData(codice));
            QCOMPARE(Filtra(TipoFiltro::Importo, codice), FiltroImporto(codice));
            QCOMPARE(Filtra(TipoFiltro::Lettere, codice), FiltroLettere(codice));
        }
    }

    // Typing into a filtered field: discarded keys never reach it, editing keys still work.
    void campoFiltrato_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("maiuscole");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("code as typed") << int(TipoFiltro::Codice) << false << "ab-1/ K*j" << "-1/ K*";
        QTest::newRow("code in capitals") << int(TipoFiltro::Codice) << true << "ab-1/ k*j" << "AB-1/ K*";
        QTest::newRow("letters in capitals") << int(TipoFiltro::Lettere) << true << "aj b1k" << "A BK";
        QTest::newRow("amount") << int(TipoFiltro::Importo) << false << "-1.234,5e +" << "-1.234,5";
        QTest::newRow("date") << int(TipoFiltro::Data) << false << "01/02-2005 x" << "01/02-2005";
    }
    void campoFiltrato()
    {
        QFETCH(int, tipo);
        QFETCH(bool, maiuscole);
        QFETCH(QString, digitato);
        QFETCH(QString, atteso);
        Scheda scheda;
        FiltroTastiCampo::applica(scheda.campo, TipoFiltro(tipo), maiuscole);
        digita(scheda.campo, digitato);
        QCOMPARE(scheda.campo->text(), atteso);
        premi(Qt::Key_Backspace, tastieraSu(scheda.campo));
        QCOMPARE(scheda.campo->text(), atteso.chopped(1));
    }

    // Keys that type no character (Delete, Backspace, Ctrl+A, undo, the arrows...) edit a filtered
    // box exactly as a free one, whatever text they carry: the filter judges only what is typed.
    void tastiDiModifica_data()
    {
        QTest::addColumn<int>("tipo"); // -1: every character kept
        QTest::addColumn<bool>("maiuscole");
        QTest::addColumn<QString>("testo");
        QTest::newRow("code") << int(TipoFiltro::Codice) << false << "AB-1/2";
        QTest::newRow("code in capitals") << int(TipoFiltro::Codice) << true << "AB-1/2";
        QTest::newRow("whole number") << int(TipoFiltro::Numerico) << false << "1234";
        QTest::newRow("digits") << int(TipoFiltro::Cifre) << false << "1234";
        QTest::newRow("date") << int(TipoFiltro::Data) << false << "01/02/2005";
        QTest::newRow("amount") << int(TipoFiltro::Importo) << false << "-1.234,5";
        QTest::newRow("letters in capitals") << int(TipoFiltro::Lettere) << true << "AB C";
        QTest::newRow("any character in capitals") << -1 << true << "Ab c";
    }
    void tastiDiModifica()
    {
        QFETCH(int, tipo);
        QFETCH(bool, maiuscole);
        QFETCH(QString, testo);
        Scheda scheda;
        if (tipo < 0)
            FiltroTastiCampo::applica(scheda.campo, [](int codice) { return codice; }, maiuscole);
        else
            FiltroTastiCampo::applica(scheda.campo, TipoFiltro(tipo), maiuscole);
        QCOMPARE(differenzeDaCasellaLibera(scheda.campo, testo).join(QLatin1Char('\n')), QString());
    }

    // A character typed with Alt, AltGr (Ctrl+Alt), Shift or from the keypad is still typed, and
    // judged: a letter stays out of a digits box, a digit goes in.
    void caratteriConModificatori_data()
    {
        QTest::addColumn<int>("modificatori");
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("AltGr") << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Shift+Alt") << int(Qt::ShiftModifier | Qt::AltModifier);
        QTest::newRow("keypad") << int(Qt::KeypadModifier);
        QTest::newRow("Meta") << int(Qt::MetaModifier);
    }
    void caratteriConModificatori()
    {
        QFETCH(int, modificatori);
        Scheda scheda;
        FiltroTastiCampo::applica(scheda.campo, TipoFiltro::Cifre);
        QWindow *tastiera = tastieraSu(scheda.campo);
        QTest::sendKeyEvent(QTest::Click, tastiera, Qt::Key_X, QStringLiteral("x"), Qt::KeyboardModifiers(modificatori));
        QTest::sendKeyEvent(QTest::Click, tastiera, Qt::Key_5, QStringLiteral("5"), Qt::KeyboardModifiers(modificatori));
        QCOMPARE(scheda.campo->text(), QStringLiteral("5"));
    }

    void carattereAccentato()
    {
        Scheda scheda;
        FiltroTastiCampo::applica(scheda.campo, TipoFiltro::Codice, true);
        digita(scheda.campo, QStringLiteral("àb"));
        QCOMPARE(scheda.campo->text(), QStringLiteral("B"));
    }

    void testoComposto()
    {
        Scheda scheda;
        FiltroTastiCampo::applica(scheda.campo, TipoFiltro::Numerico);
        componi(scheda.campo, QStringLiteral("1à2"));
        QCOMPARE(scheda.campo->text(), QStringLiteral("12"));
    }

    // Text that arrives whole is judged whole: what the field's filter or its length would not take
    // is refused with a message, never cut; what fits goes in as typed.
    void testoIncollato_data()
    {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<QString>("messaggio"); // "" when taken
        QTest::newRow("code in capitals") << "" << "ab-1" << "AB-1" << "";
        QTest::newRow("code with J") << "" << "aj" << ""
                                     << "Impossibile inserire il testo nel campo \"Sconti\": contiene caratteri che il "
                                        "campo non accetta.";
        QTest::newRow("code with its line break") << "" << "AB\n" << "AB" << "";
        QTest::newRow("code too long") << "AB" << "CDEF" << "AB"
                                       << "Impossibile inserire il testo nel campo \"Sconti\": il campo accetta al "
                                          "massimo 5 caratteri.";
    }
    void testoIncollato()
    {
        QFETCH(QString, prima);
        QFETCH(QString, incollato);
        QFETCH(QString, dopo);
        QFETCH(QString, messaggio);
        // Two ways the same text arrives: Ctrl+V and the box's menu. Dropped text is not taken.
        for (int via = 0; via < 2; ++via) {
            testsupport::DialoghiScriptati dialoghi;
            Scheda scheda;
            scheda.campo->setMaxLength(5);
            FiltroTastiCampo::applica(scheda.campo, TipoFiltro::Codice, true);
            scheda.campo->setText(prima);
            if (via == 0)
                incollaTesto(scheda.campo, incollato);
            else
                incollaDalMenu(scheda.campo, incollato);
            attendi();
            QCOMPARE(scheda.campo->text(), dopo);
            QCOMPARE(dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
            if (!messaggio.isEmpty())
                QCOMPARE(dialoghi.messaggi.first().titolo, QStringLiteral("Emissione documento"));
            QVERIFY(!scheda.campo->acceptDrops());
        }
    }

    // Boxes that share one label are each named after it with their place, and a refused text
    // names the box it was pasted into.
    void campiSottoUnaSolaEtichetta_data()
    {
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("nome");
        QTest::newRow("first") << 0 << "Sconti 1";
        QTest::newRow("second") << 1 << "Sconti 2";
        QTest::newRow("third") << 2 << "Sconti 3";
    }
    void campiSottoUnaSolaEtichetta()
    {
        QFETCH(int, casella);
        QFETCH(QString, nome);
        testsupport::DialoghiScriptati dialoghi;
        QWidget finestra;
        finestra.setWindowTitle(QStringLiteral("Gestione Fattura"));
        std::vector<QWidget *> sconti;
        for (int i = 0; i < 3; ++i) {
            auto *sconto = new QLineEdit(&finestra);
            sconto->setMaxLength(2);
            FiltroTastiCampo::applica(sconto, TipoFiltro::Cifre);
            sconti.push_back(sconto);
        }
        QLabel *etichetta = ui::etichettaComune(QStringLiteral("&Sconti"), QStringLiteral("lblSconti"), sconti, &finestra);
        QCOMPARE(etichetta->buddy(), sconti.front());
        QCOMPARE(ui::nomeCampo(sconti[casella]), nome);
        finestra.show();
        incollaTesto(sconti[casella], QStringLiteral("123"));
        attendi();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Impossibile inserire il testo nel campo \"%1\": il campo "
                                                              "accetta al massimo 2 caratteri.")
                                                   .arg(nome)});
    }

    // FiltraTasto discards Tab and Esc as codes, but a field must still let the focus move on.
    void tabulazioneLasciaIlCampo()
    {
        QWidget finestra;
        auto *primo = new QLineEdit(&finestra);
        auto *secondo = new QLineEdit(&finestra);
        auto *layout = new QVBoxLayout(&finestra);
        layout->addWidget(primo);
        layout->addWidget(secondo);
        FiltroTastiCampo::applica(primo, [](int codice) { return modMain::FiltraTasto(codice, modMain::TipoCifre); });
        finestra.show();
        digita(primo, QStringLiteral("4x2"));
        QCOMPARE(primo->text(), QStringLiteral("42"));
        premi(Qt::Key_Tab, tastieraSu(primo));
        QVERIFY(secondo->hasFocus());
    }
};

QV_REGISTER_TEST(tst_FiltriTasti);
#include "tst_FiltriTasti.moc"
