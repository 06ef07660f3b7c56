#pragma once
// Documents for the conversion benchmarks.
//
// Delivery notes, added to a copy of the large database opened as the
// program's connection (working year 2025): `numero` notes of `righe` article lines each (the first
// articles, two pieces at 10,00, VAT A at 22%), of customer 1, register 1, dated 15/06/2025, payment
// mode 7, numbered after the year's last note. Their IDs in number order.
#include <QString>
#include <QtGlobal>
#include <vector>

class QTemporaryDir;
namespace db {
class Connection;
}

// A copy of `origine` in `cartella` opened as the program's connection, working year 2025; false,
// said on stderr, when it cannot be copied. Errors of the opening reach the caller.
bool apriCopiaPerConversioni(const QString &origine, const QTemporaryDir &cartella);

// Three instalments of the document `id` written bare, as the conversions' bare measures write them.
void scadenzeNude(db::Connection &c, qint64 id);

std::vector<qint64> aggiungiBolleDiProva(int numero, int righe);

// The invoices made of those notes deleted (lines, references and instalments go with them) and the
// notes made invoiceable again.
void annullaFattureDiProva(const std::vector<qint64> &bolle);

// A pro-forma of `righe` article lines (as the notes' lines), customer 1, register 1, working year
// 2025, dated 15/06/2025, payment mode 7, numbered after the year's last pro-forma. Its ID.
qint64 aggiungiProformaDiProva(int righe);

// The invoices and delivery notes made of the pro-forma since `dopoFattura` and `dopoBolla` (the
// highest IDs before) deleted with their lines and instalments.
void annullaDocumentiDaProforma(qint64 dopoFattura, qint64 dopoBolla);
