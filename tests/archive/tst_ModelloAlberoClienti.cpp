#include "support/TestRegistry.h"

#include "archive/AlberoClienti.h"
#include "archive/ModelloAlberoClienti.h"
#include "archive/data/ChiaveNodo.h"

#include <QFont>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>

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

    // The tree as the windows make it looks exactly as the style paints it: the root, a customer
    // opened on its months (the bold ones with documents), a selected node, a name too long for
    // the tree's width.
    void alberoComeLoStile()
    {
        ModelloAlberoClienti m;
        m.impostaClienti({{1, QStringLiteral("BIANCHI SPA")},
                          {2, QStringLiteral("ROSSI MARIO & FIGLI, COMMERCIO ALL'INGROSSO DI FERRAMENTA E AFFINI")},
                          {3, QStringLiteral("VERDI")}});
        std::array<bool, 13> mesi{};
        mesi[2] = mesi[11] = true;
        m.aggiungiMesi(m.nodoCliente(1), mesi);
        QObject finestra;
        std::unique_ptr<QTreeView> albero(nuovoAlberoClienti(&m, nullptr, &finestra, [](const QModelIndex &) {}, QString()));
        albero->resize(220, 300);
        albero->expand(m.radice());
        albero->expand(m.nodoCliente(1));
        albero->setCurrentIndex(m.index(2, 0, m.nodoCliente(1)));
        const QImage programma = albero->viewport()->grab().toImage();
        albero->setItemDelegate(new QStyledItemDelegate(albero.get()));
        QCOMPARE(programma, albero->viewport()->grab().toImage());
    }
};

QV_REGISTER_TEST(tst_ModelloAlberoClienti);

#include "tst_ModelloAlberoClienti.moc"
