/*
 * Exercises immagini::LeggiFileImmagine on files written in a temporary folder from a one-pixel
 * GIF. One test checks the size limit on the file's bytes, the other checks that links are
 * followed. On success the call returns both the raw bytes (dati) and the decoded picture
 * (immagine). On failure it throws Errore with a number and an Italian message that embeds the
 * path.
 */
#include "support/FileSpeciali.h"
#include "support/TestRegistry.h"

#include "platform/Errore.h"
#include "platform/FileImmagine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

class tst_FileImmagine : public QObject
{
    Q_OBJECT

private slots:
    // The limit is on the file's size: a picture padded up to it is read, one byte more is not.
    void limiteDiDimensione_data()
    {
        QTest::addColumn<qint64>("dimensione");
        QTest::addColumn<bool>("letta");
        QTest::newRow("at the limit") << immagini::DimensioneMassimaFileImmagine << true;
        QTest::newRow("one byte more") << immagini::DimensioneMassimaFileImmagine + 1 << false;
    }
    void limiteDiDimensione()
    {
        QFETCH(qint64, dimensione);
        QFETCH(bool, letta);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("grande.gif"));
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gifUnPixel());
        // resize pads the valid GIF with zero bytes up to the wanted size, so only the size
        // differs between the two rows. At the limit, the padded file is still expected to decode
        // to a 1x1 picture.
        QVERIFY(file.resize(dimensione));
        file.close();
        try {
            const immagini::FileImmagine figura = immagini::LeggiFileImmagine(percorso);
            // Reaching here for the one-byte-over row fails the test, because letta is false
            // there.
            QVERIFY(letta);
            QCOMPARE(figura.dati.size(), dimensione);
            QCOMPARE(figura.immagine.size(), QSize(1, 1));
        } catch (const Errore &errore) {
            QVERIFY2(!letta, qPrintable(errore.descrizione()));
            QCOMPARE(errore.numero(), immagini::FileImmagineNonValido);
            // The expected message gives the size as 21 MB beside a 20 MB limit, even though the
            // file is only one byte over.
            QCOMPARE(errore.descrizione(),
                     QStringLiteral("Il file %1 è troppo grande per essere un'immagine: 21 MB, oltre il limite di 20 MB.")
                         .arg(percorso));
        }
    }

    // A link to a regular picture is followed: its bytes are the file's own; a missing file is
    // told apart from one that cannot be read.
    void collegamentoEFileMancante()
    {
        QTemporaryDir cartella;
        const QString vera = cartella.filePath(QStringLiteral("vera.gif"));
        QFile file(vera);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gifUnPixel("ff0000"));
        file.close();
        const QString collegamento = cartella.filePath(QStringLiteral("collegamento.gif"));
        // Reading through the link must yield the target's exact bytes and its red pixel.
        QVERIFY(QFile::link(vera, collegamento));
        const immagini::FileImmagine figura = immagini::LeggiFileImmagine(collegamento);
        QCOMPARE(figura.dati, gifUnPixel("ff0000"));
        QCOMPARE(figura.immagine.pixelColor(0, 0), QColor(Qt::red));

        // Removing the target leaves a link that leads nowhere. It must be reported as not found,
        // with the link's path, not as an unreadable file.
        QVERIFY(QFile::remove(vera));
        try {
            immagini::LeggiFileImmagine(collegamento);
            QFAIL("a link that leads nowhere was read");
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), immagini::FileImmagineNonTrovato);
            QCOMPARE(errore.descrizione(), QStringLiteral("File non trovato: %1").arg(collegamento));
        }
    }
};

QV_REGISTER_TEST(tst_FileImmagine);
#include "tst_FileImmagine.moc"
