#pragma once
// The schedule fixture: working year 2005, registers 1 and 2, instalments dated from today so that
// the due filters and colours have something on each side. Keys of the instalments:
// - invoice 1 (register 1, ROSSI, January; IDFattura 1): 1 unpaid, 10 days overdue, Avere 100;
//   2 unpaid, due in 3 days, Avere 50; 3 unpaid, due in 30 days, Avere 25; 10 without a due date;
// - deferred invoice 2 (BIANCHI (SRL), February): 4 paid, 40 days ago, Avere 200;
// - credit note 3 (ROSSI, January): 5 unpaid, due yesterday, Dare 30;
// - debit note 4 (BIANCHI (SRL), March): 6 unpaid, due today, Avere 20;
// - invoice 1 of register 2 (ROSSI, January; IDFattura 5): 7 unpaid, 5 days overdue, Dare 70;
// - invoice 5 (ROSSI, April): 8 paid, 100 days ago, Avere 10;
// - invoice 9 of 2004: 9 unpaid, 3 days overdue, Avere 999 (another year: never listed).
// The warning days (AllarmeGG) the tests use are 5.
#include <QDate>
#include <QString>

namespace testsupport {

inline QString giornoDaOggi(int giorni)
{
    return QDate::currentDate().addDays(giorni).toString(Qt::ISODate);
}

inline QString ScadenzeDiProva()
{
    const auto g = [](int giorni) { return QStringLiteral("'%1'").arg(giornoDaOggi(giorni)); };
    return QStringLiteral(
               "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ROSSI MARIO', 'C'), (2, 'BIANCHI (SRL)', 'C'),"
               " (3, 'VERDI LUCA', 'F');"
               "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, TipoDocumento,"
               " DataDocumento, ModalitaPagamento, RiferimentoBolla, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva) VALUES"
               " (1, 1, 2005, 1, 1, 2, '2005-01-10', 'RIMESSA DIRETTA', 'N', 1220000, 1000000, 220000),"
               " (2, 2, 2005, 1, 2, 1, '2005-02-10', 'BONIFICO 30 GG', 'S', 2440000, 2000000, 440000),"
               " (3, 3, 2005, 1, 1, 4, '2005-01-20', 'RIMESSA DIRETTA', NULL, 366000, 300000, 66000),"
               " (4, 4, 2005, 1, 2, 5, '2005-03-01', 'RIMESSA DIRETTA', NULL, 244000, 200000, 44000),"
               " (5, 1, 2005, 2, 1, 2, '2005-01-05', 'RIMESSA DIRETTA', NULL, 854000, 700000, 154000),"
               " (6, 5, 2005, 1, 1, 2, '2005-04-01', 'RIMESSA DIRETTA', NULL, 122000, 100000, 22000),"
               " (7, 9, 2004, 1, 1, 2, '2004-12-30', 'RIMESSA DIRETTA', NULL, 0, 0, 0);"
               "INSERT INTO Scadenzario (ID, IDDocumento, Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione) VALUES"
               " (1, 1, 0, %1, 1000000, NULL, NULL, 'PRIMA RATA'),"
               " (2, 1, 0, %2, 500000, NULL, NULL, NULL),"
               " (3, 1, 0, %3, 250000, NULL, NULL, NULL),"
               " (4, 2, 1, %4, 2000000, NULL, %4, NULL),"
               " (5, 3, 0, %5, NULL, 300000, NULL, NULL),"
               " (6, 4, 0, %6, 200000, NULL, NULL, NULL),"
               " (7, 5, 0, %7, NULL, 700000, NULL, NULL),"
               " (8, 6, 1, %8, 100000, NULL, NULL, NULL),"
               " (9, 7, 0, %9, 9990000, NULL, NULL, NULL),"
               " (10, 1, 0, NULL, 10000, NULL, NULL, NULL);")
        .arg(g(-10), g(3), g(30), g(-40), g(-1), g(0), g(-5), g(-100), g(-3));
}

} // namespace testsupport
