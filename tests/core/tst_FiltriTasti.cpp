#include "support/ComandiFinestra.h"
#include "support/TestRegistry.h"

#include "core/FiltriTasti.h"
#include "core/FiltroTastiCampo.h"

#include <QInputMethodEvent>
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
            // Dates.
            {"Data", '/', true}, {"Data", '-', true}, {"Data", '3', true}, {"Data", '.', false}, {"Data", ' ', false},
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
        QLineEdit campo;
        FiltroTastiCampo::applica(&campo, TipoFiltro(tipo), maiuscole);
        digita(&campo, digitato);
        QCOMPARE(campo.text(), atteso);
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QCOMPARE(campo.text(), atteso.chopped(1));
    }

    void carattereAccentato()
    {
        QLineEdit campo;
        FiltroTastiCampo::applica(&campo, TipoFiltro::Codice, true);
        digita(&campo, QStringLiteral("àb"));
        QCOMPARE(campo.text(), QStringLiteral("B"));
    }

    void testoComposto()
    {
        QLineEdit campo;
        FiltroTastiCampo::applica(&campo, TipoFiltro::Numerico);
        QInputMethodEvent composto; // what an input method hands over: a text, no keys
        composto.setCommitString(QStringLiteral("1à2"));
        QCoreApplication::sendEvent(&campo, &composto);
        QCOMPARE(campo.text(), QStringLiteral("12"));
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
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        primo->setFocus();
        digita(primo, QStringLiteral("4x2"));
        QCOMPARE(primo->text(), QStringLiteral("42"));
        QTest::keyClick(primo, Qt::Key_Tab);
        QVERIFY(secondo->hasFocus());
    }
};

QV_REGISTER_TEST(tst_FiltriTasti);
#include "tst_FiltriTasti.moc"
