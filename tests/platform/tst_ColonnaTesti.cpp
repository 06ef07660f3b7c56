#include "support/TestRegistry.h"

#include "platform/ColonnaTesti.h"
#include "platform/db/Confronto.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Texts of every length up to a few dozen bytes, ASCII and not, an empty one now and then, and a
// few longer than a block: enough of them to fill several blocks, so that many texts lie across
// the end of one block and the start of the next.
QList<QByteArray> testiDiProva()
{
    const QList<QByteArray> pezzi{"Vite", " ", "città", "", "ÀÈÌÒÙ", "€", "Ωmega", "x", "𝄞", "dell'Angolo", "12345"};
    QList<QByteArray> testi;
    quint32 seme = 7;
    for (int i = 0; i < 30000; ++i) {
        seme = seme * 1103515245u + 12345u;
        QByteArray testo;
        for (quint32 n = (seme >> 16) % 9; n > 0; --n)
            testo += pezzi[qsizetype((seme >> (n + 3)) % quint32(pezzi.size()))];
        testi << testo;
        if (i % 10000 == 5000)
            testi << QByteArray(150000, 'a') + "é" + QByteArray(70000, 'b');
    }
    return testi;
}

// The rows `righe` of a column of `testi` as the column sorts them, and as the database's
// collation orders them, equal texts in the order given.
std::pair<std::vector<int>, std::vector<int>> ordinateEAttese(const QList<QByteArray> &testi, std::vector<int> righe)
{
    ColonnaTesti colonna;
    for (const QByteArray &testo : testi)
        colonna.aggiungi(QByteArrayView(testo));
    std::vector<int> attese = righe;
    std::stable_sort(attese.begin(), attese.end(), [&](int a, int b) {
        return db::confrontaTesti(testi[a].constData(), int(testi[a].size()), testi[b].constData(), int(testi[b].size())) < 0;
    });
    colonna.ordina(righe);
    return {righe, attese};
}

} // namespace

class tst_ColonnaTesti : public QObject
{
    Q_OBJECT

private slots:
    // Every text comes back whole, wherever it lies in the blocks; emptied, the column starts again.
    void testiInteri()
    {
        const QList<QByteArray> testi = testiDiProva();
        ColonnaTesti colonna;
        for (const QByteArray &testo : testi)
            colonna.aggiungi(QByteArrayView(testo));
        QCOMPARE(colonna.righe(), testi.size());
        QByteArray appoggio;
        for (qsizetype i = 0; i < testi.size(); ++i) {
            QCOMPARE(colonna.byte(i, appoggio), QByteArrayView(testi[i]));
            QCOMPARE(colonna.testo(i), QString::fromUtf8(testi[i]));
        }

        colonna.svuota();
        QCOMPARE(colonna.righe(), 0);
        colonna.aggiungi(QStringView(u"Dado"));
        colonna.aggiungi(QByteArrayView());
        QCOMPARE(colonna.testo(0), QStringLiteral("Dado"));
        QCOMPARE(colonna.testo(1), QString());
    }

    // Texts that end right on the end of a block, empty texts there, a text as long as a block
    // starting on one and one spanning three: each row still finds where its text ends.
    void finiSulBordoDeiBlocchi()
    {
        const qsizetype blocco = 65536;
        const QList<QByteArray> testi{QByteArray(blocco - 3, 'a'), "bcd", "", "", QByteArray(blocco, 'e'), "",
                                      "f", QByteArray(blocco - 1, 'g'), QByteArray(3 * blocco + 5, 'h'), "i", ""};
        ColonnaTesti colonna;
        for (const QByteArray &testo : testi)
            colonna.aggiungi(QByteArrayView(testo));
        QByteArray appoggio;
        for (qsizetype i = 0; i < testi.size(); ++i)
            QCOMPARE(colonna.byte(i, appoggio), QByteArrayView(testi[i]));
    }

    // The order of the database's collation, equal texts in the order given: the rows of a list
    // sorted in the program come out as ORDER BY on the column would give them. Beyond the BMP
    // the collation compares UTF-16 units, not code points: "𝄞" comes before "Ａ".
    void ordineDellaCollazione()
    {
        const QList<QByteArray> testi = testiDiProva().mid(0, 5000) +
                                        QList<QByteArray>{"Straße", "STRASSE", "e\xcc\x81", "É", "ab\xcc\x81", "ab", "a\xc3",
                                                          "zeta", "ζeta", "Èrba", "erbe", "A1", "AB", "roma", "ROMA",
                                                          "Ａbc", "𝄞x", "\xef\xbf\xbd"};
        // Every other row, backwards: ties keep that order, not the order the rows were added.
        std::vector<int> righe;
        for (int r = int(testi.size()) - 1; r >= 0; r -= 2)
            righe.push_back(r);
        const auto [ordinate, attese] = ordinateEAttese(testi, righe);
        QCOMPARE(ordinate, attese);
    }

    // Texts alike up to and across the places where the sort takes its next bytes (eleven and
    // its multiples, eight bytes into each, sixteen and thirty-two), differing or ending right
    // there; the same text many times, capitals and the signs on either side of the letters,
    // accented texts alike to ASCII ones, and texts that lie across the end of a block: the sort
    // reads an ASCII text in place, its capitals as small letters, any other key from a buffer of
    // its own, and must still give the collation's order, equal texts in the order given.
    void ordineOltreIlPrefisso()
    {
        const QByteArray lungo = "Colla per piastrelle C1 25 KG Italia Mapei 2024 grigia";
        QList<QByteArray> testi;
        for (const qsizetype alike : {8, 10, 11, 16, 19, 21, 22, 32, 33, 44}) {
            const QByteArray base = lungo.left(alike);
            QByteArray accentata = base;
            accentata.replace(1, 1, "ò"); // folds to the ASCII text's key, two bytes longer
            for (const QByteArray &coda : {QByteArray(), QByteArray("a"), QByteArray("A"), QByteArray("@"), QByteArray("["),
                                           QByteArray("`"), QByteArray("{"), QByteArray("Z"), QByteArray("z"), QByteArray("è"),
                                           QByteArray("È"), QByteArray(" "), QByteArray("\x7f"), QByteArray("ab"), QByteArray("AB")}) {
                testi << base + coda << base.toUpper() + coda << base.toLower() + coda << base.chopped(1) + coda
                      << accentata + coda;
                testi << base + coda; // again: equal texts keep their order
            }
        }
        testi << "città" << "CITTA" << "Città del Vaticano e dintorni" << "CITTA DEL VATICANO E DINTORNI" << "cittadella";
        for (int volte = 0; volte < 40; ++volte)
            testi << lungo.left(38) << lungo.left(38).toUpper();

        // Every seventh text across the end of a block, a few bytes after its start: a filler row
        // before it, left out of the rows sorted.
        const qsizetype blocco = 65536;
        QList<QByteArray> colonna;
        std::vector<int> righe;
        qsizetype occupati = 0;
        for (qsizetype i = 0; i < testi.size(); ++i) {
            if (i % 7 == 0 && testi[i].size() > 1) {
                const qsizetype prima = 1 + i % (testi[i].size() - 1);
                colonna << QByteArray((2 * blocco - prima - occupati % blocco) % blocco, 'q');
                occupati += colonna.last().size();
            }
            righe.push_back(int(colonna.size()));
            colonna << testi[i];
            occupati += testi[i].size();
        }
        std::reverse(righe.begin(), righe.end());
        const auto [ordinate, attese] = ordinateEAttese(colonna, righe);
        QCOMPARE(ordinate, attese);
    }
};

QV_REGISTER_TEST(tst_ColonnaTesti);
#include "tst_ColonnaTesti.moc"
