#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDirIterator>

#include <algorithm>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The layers depend downwards only: the platform includes only itself (and Qt and the system);
// the core, which every subsystem builds on, only itself and the platform. What joins a subsystem
// to the core's start-up is wired from the program's top (src/app).
class tst_DipendenzeStrati : public QObject
{
    Q_OBJECT

private slots:
    void includeSoloGliStratiSottostanti_data()
    {
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QStringList>("ammessi");
        QTest::addColumn<int>("almeno");
        QTest::newRow("platform") << "platform" << QStringList{"platform/"} << 50;
        QTest::newRow("core") << "core" << QStringList{"core/", "platform/", "Version.h"} << 40;
    }
    void includeSoloGliStratiSottostanti()
    {
        QFETCH(QString, cartella);
        QFETCH(QStringList, ammessi);
        QFETCH(int, almeno);
        const QString radice = testsupport::sourceDir() + QStringLiteral("/src/") + cartella;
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
                if (std::none_of(ammessi.begin(), ammessi.end(), [&](const QString &a) { return incluso.startsWith(a); }))
                    estranee << QDir(radice).relativeFilePath(sorgente.fileName()) + QStringLiteral(": ") + incluso;
            }
        }
        QVERIFY(file > almeno); // the tree was found
        QVERIFY2(estranee.isEmpty(), qPrintable(estranee.join(QLatin1Char('\n'))));
    }
};

QV_REGISTER_TEST(tst_DipendenzeStrati);
#include "tst_DipendenzeStrati.moc"
