#include "support/TestRegistry.h"

#include "archive/ModelloAlberoClienti.h"
#include "archive/data/ChiaveNodo.h"

#include <QFont>
#include <QTest>

#include <stdexcept>

namespace {

QStringList nomi(const ModelloAlberoClienti &m)
{
    QStringList testi;
    for (int r = 0; r < m.rowCount(m.radice()); ++r)
        testi << m.index(r, 0, m.radice()).data().toString();
    return testi;
}

} // namespace

// The tree keeps its customers in buffers it fills again at each reading: a new reading shows only
// its own names and months, and one that fails leaves the tree as it was.
class tst_ModelloAlberoClienti : public QObject
{
    Q_OBJECT

private slots:
    void letturaDopoLettura()
    {
        ModelloAlberoClienti m;
        m.impostaClienti({{3, QStringLiteral("BIANCHI SPA")}, {1, QStringLiteral("ROSSI MARIO")}, {2, QString()}});
        QCOMPARE(nomi(m), (QStringList{QStringLiteral("BIANCHI SPA"), QStringLiteral("ROSSI MARIO"), QString()}));
        std::array<bool, 13> mesi{};
        mesi[3] = true;
        m.aggiungiMesi(m.nodoCliente(1), mesi);
        QCOMPARE(m.rowCount(m.nodoCliente(1)), 12);
        QVERIFY(m.index(2, 0, m.nodoCliente(1)).data(Qt::FontRole).value<QFont>().bold());

        // Shorter names than before, in the memory of the readings before.
        for (int volta = 0; volta < 3; ++volta) {
            m.leggiClienti([](archivio::ElencoClienti &e) {
                e.aggiungi(7, u"VERDI");
                e.aggiungi(1, u"ROSSI");
            });
            QCOMPARE(nomi(m), (QStringList{QStringLiteral("VERDI"), QStringLiteral("ROSSI")}));
            QCOMPARE(m.chiave(m.nodoCliente(7)), archivio::chiaveCliente(7));
            QCOMPARE(m.nodoCliente(1).row(), 1);
            QCOMPARE(m.rowCount(m.nodoCliente(1)), 0); // the months are made again at the next click
            QVERIFY(!m.nodoCliente(3).isValid());
        }

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m.leggiClienti([](archivio::ElencoClienti &e) {
            e.aggiungi(9, u"NERI");
            throw std::runtime_error("lettura interrotta");
        }));
        QCOMPARE(nomi(m), (QStringList{QStringLiteral("VERDI"), QStringLiteral("ROSSI")}));
    }
};

QV_REGISTER_TEST(tst_ModelloAlberoClienti);

#include "tst_ModelloAlberoClienti.moc"
