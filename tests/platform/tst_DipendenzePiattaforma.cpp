#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The platform is the bottom layer: its sources include only the platform itself (and Qt and the
// system), never the program's subsystems built on top of it.
class tst_DipendenzePiattaforma : public QObject
{
    Q_OBJECT

private slots:
    void includeSoloLaPiattaforma()
    {
        const QString radice = testsupport::sourceDir() + QStringLiteral("/src/platform");
        const QRegularExpression inclusione(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
        QStringList estranee;
        int file = 0;
        QDirIterator it(radice, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile sorgente(it.next());
            QVERIFY2(sorgente.open(QIODevice::ReadOnly), qPrintable(sorgente.fileName()));
            ++file;
            const QString testo = QString::fromUtf8(sorgente.readAll());
            for (auto m = inclusione.globalMatch(testo); m.hasNext();) {
                const QString incluso = m.next().captured(1);
                if (!incluso.startsWith(QLatin1String("platform/")))
                    estranee << QDir(radice).relativeFilePath(sorgente.fileName()) + QStringLiteral(": ") + incluso;
            }
        }
        QVERIFY(file > 50); // the tree was found
        QVERIFY2(estranee.isEmpty(), qPrintable(estranee.join(QLatin1Char('\n'))));
    }
};

QV_REGISTER_TEST(tst_DipendenzePiattaforma);
#include "tst_DipendenzePiattaforma.moc"
