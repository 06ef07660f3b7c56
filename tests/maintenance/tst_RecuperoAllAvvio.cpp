#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/AvvisiCartelleDiLavoro.h"
#include "platform/FileNuovo.h"
#include "support/AperturaOsservata.h"
#include "support/CartelleDiLavoro.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/ChiamataNegata.h"
#include "support/FiglioSospeso.h"
#include "support/FiglioTracciato.h"
#include "support/FileSystemDiProva.h"
#include "support/TestRegistry.h"

#include "OperazioniInterrotteComuni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace testsupport;
using namespace provainterrotte;

namespace {

// The steps of a restore's rollback at which it is killed: its new file, in the database's place,
// did not open, and the previous database is on its way back.
enum class PassoDelRitorno {
    Ripreso,  // its dated name taken back into the work folder: its only name there
    Rimesso,  // back at the database's name
    Riaperto, // opened again there
};

// The restore of `backup` over `percorso` in a child whose reopening of the new file fails, killed
// at `passo` of the rollback that follows. True when it was killed there.
bool ripristinoAnnullatoUccisoA(const QString &percorso, const QString &backup, bool secondiNomi, PassoDelRitorno passo)
{
    bool nuovoAlNome = false, ripreso = false, rimesso = false;
    const EsitoTracciato esito = eseguiTracciato(
        [&] {
            if (!secondiNomi && !senzaSecondiNomi())
                throw std::runtime_error("no filter");
            contesto().ricarica(percorso);
            // The reopening after the new file took the name fails; the previous one's does not.
            AperturaOsservata apertura(percorso, [](int volta) { return volta != 1; });
            clsHuffman h;
            try {
                manutenzione::ripristinaArchivio(h, backup);
            } catch (const Errore &) {
            }
        },
        [&](const ChiamataDiSistema &chiamata) {
            if (!chiamata.finita || chiamata.esito < 0)
                return Seguito::Continua;
            if (rimesso)
                return passo == PassoDelRitorno::Riaperto && chiamata.numero == __NR_openat &&
                               chiamata.primoPercorso() == QFile::encodeName(percorso)
                           ? Seguito::Uccidi
                           : Seguito::Continua;
            if (!chiamata.rinomina())
                return Seguito::Continua;
            if (!nuovoAlNome) {
                nuovoAlNome = rinominaDalLavoro(chiamata, percorso);
                return Seguito::Continua;
            }
            if (!ripreso) {
                ripreso = NomeDatato.match(QFile::decodeName(nomeIn(chiamata.primoPercorso()))).hasMatch() &&
                          chiamata.secondoPercorso().contains("/.quorvel-lavoro-");
                return ripreso && passo == PassoDelRitorno::Ripreso ? Seguito::Uccidi : Seguito::Continua;
            }
            rimesso = rinominaDalLavoro(chiamata, percorso);
            return rimesso && passo == PassoDelRitorno::Rimesso ? Seguito::Uccidi : Seguito::Continua;
        });
    return esito.tracciato && esito.ucciso;
}

// The database's folder as the user sees it, and its work folders.
QStringList nellaCartella(const DatabaseDiProva &database)
{
    return fileECartelleDiLavoro(database.cartella());
}

// A change of a name in `cartella` or in its work folders, as the system call took effect.
bool cambiaUnNomeIn(const ChiamataDiSistema &chiamata, const QString &cartella)
{
    if (!chiamata.finita || chiamata.esito < 0)
        return false;
    const bool cambia = chiamata.rinomina() || chiamata.rimuove() || chiamata.numero == __NR_linkat
#ifdef __NR_link
                        || chiamata.numero == __NR_link
#endif
        ;
    return cambia && chiamata.primoPercorso().startsWith(QFile::encodeName(cartella + QLatin1Char('/')));
}

QByteArray contenutoDi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(PassoDelRitorno)

// What a restore or a compaction stopped at any step leaves is finished or undone by the next
// start, before it opens the database, from what the operation recorded before it began; what
// happened is said at that start, and at the next ones until it has been said, however often a
// start is stopped in its turn.
class tst_RecuperoAllAvvio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programma;

private slots:
    void init()
    {
        azzeraImpostazioni();
        modMain::ImpostaCartellaProgramma(m_programma.path());
    }
    void cleanup() { modMain::ChiudiConnessione(); }

    // The new file did not open in the database's place, and the previous database was on its way
    // back when the restore was killed: the next start puts it back before it opens anything, even
    // where the new file at the database's name would not open at all (its header damaged), says
    // that the restore was undone, once, and leaves nothing in a work folder.
    void ritornoUcciso_data()
    {
        QTest::addColumn<bool>("secondiNomi");
        QTest::addColumn<PassoDelRitorno>("passo");
        QTest::addColumn<bool>("danneggiato");
        QTest::newRow("dated name taken back") << true << PassoDelRitorno::Ripreso << false;
        QTest::newRow("dated name taken back, the new file damaged") << true << PassoDelRitorno::Ripreso << true;
        QTest::newRow("back at its name") << true << PassoDelRitorno::Rimesso << false;
        QTest::newRow("opened again") << true << PassoDelRitorno::Riaperto << false;
        QTest::newRow("no second names, dated name taken back") << false << PassoDelRitorno::Ripreso << false;
        QTest::newRow("no second names, the new file damaged") << false << PassoDelRitorno::Ripreso << true;
        QTest::newRow("no second names, back at its name") << false << PassoDelRitorno::Rimesso << false;
    }
    void ritornoUcciso()
    {
        QFETCH(bool, secondiNomi);
        QFETCH(PassoDelRitorno, passo);
        QFETCH(bool, danneggiato);
        const DatabaseDopoIlBackup preparato;
        QVERIFY(preparato.fatto);
        const DatabaseDiProva &database = preparato.database;
        const QString percorso = database.percorso();
        QVERIFY(ripristinoAnnullatoUccisoA(percorso, preparato.backup, secondiNomi, passo));
        if (danneggiato) {
            QFile nuovo(percorso);
            QVERIFY(nuovo.open(QIODevice::ReadWrite));
            QCOMPARE(nuovo.write(QByteArray(100, 'x')), qint64(100));
        }

        DialoghiScriptati dialoghi;
        QVERIFY2(avviaIlProgramma(percorso), qPrintable(dialoghi.testi().join(QLatin1Char('\n'))));
        QCOMPARE(dialoghi.testi(), QStringList{ripristinoAnnullato(percorso)});
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Esclamazione);
        QCOMPARE(database.righe(ComuniInOrdine), preparato.prima);
        QCOMPARE(nellaCartella(database), QStringList{QStringLiteral("dbqveuro.mdb")});
        modMain::ChiudiConnessione();
        dialoghi.messaggi.clear();
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList());
    }


    // Where the previous database cannot be put back (no name in the folder can change), the start
    // says so, naming where it is kept, leaves it there and goes on; the next start that can
    // finishes the work.
    void ritornoImpossibile()
    {
        const DatabaseDopoIlBackup preparato;
        QVERIFY(preparato.fatto);
        const DatabaseDiProva &database = preparato.database;
        const QString percorso = database.percorso();
        QVERIFY(ripristinoAnnullatoUccisoA(percorso, preparato.backup, true, PassoDelRitorno::Ripreso));
        const QStringList lasciate = cartelleDiLavoro(database.cartella());
        QCOMPARE(lasciate.size(), 1);
        const QString atteso =
            QStringLiteral("Un'operazione sul database '%1' interrotta non può essere conclusa: File system di sola "
                           "lettura: non si può scrivere nella cartella '%2'. Il database com'era prima dell'operazione "
                           "è conservato come '%3'. Sarà ritentata al prossimo avvio.")
                .arg(percorso, database.cartella(), QDir(database.cartella()).filePath(lasciate[0] + QStringLiteral("/precedente")));
        FiglioSospeso figlio([&] {
            if (!negaChiamata(__NR_renameat, EROFS) || !negaChiamata(__NR_renameat2, EROFS))
                return;
            DialoghiScriptati nelFiglio;
            if (!avviaIlProgramma(percorso) || nelFiglio.testi() != QStringList{atteso}) {
                qWarning("said: %s", qPrintable(nelFiglio.testi().join(QLatin1Char('\n'))));
                return;
            }
            FiglioSospeso::fermaQui();
        });
        QVERIFY(figlio.fermo());
        figlio.uccidi();
        QCOMPARE(cartelleDiLavoro(database.cartella()), lasciate);

        DialoghiScriptati dialoghi;
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList{ripristinoAnnullato(percorso)});
        QCOMPARE(database.righe(ComuniInOrdine), preparato.prima);
        QCOMPARE(nellaCartella(database), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    // The start that finds the rollback cut short is killed in its turn, at each change it makes to
    // the names beside the database, one after the other: the next start still finishes the work,
    // says what happened unless the start killed had said it and dropped its record, and leaves
    // nothing behind.
    void avvioUccisoAOgniPasso()
    {
        for (int passo = 1;; ++passo) {
            QVERIFY2(passo < 50, "the start never ends");
            const DatabaseDopoIlBackup preparato;
            QVERIFY(preparato.fatto);
            const DatabaseDiProva &database = preparato.database;
            const QString percorso = database.percorso();
            QVERIFY(ripristinoAnnullatoUccisoA(percorso, preparato.backup, true, PassoDelRitorno::Ripreso));
            int cambi = 0;
            // Once its record goes, the start has said what happened: the next has nothing to say.
            bool detto = false;
            const EsitoTracciato esito = eseguiTracciato(
                [&] {
                    DialoghiScriptati nelFiglio;
                    if (!avviaIlProgramma(percorso))
                        throw std::runtime_error("the start failed");
                },
                [&](const ChiamataDiSistema &chiamata) {
                    if (!cambiaUnNomeIn(chiamata, database.cartella()))
                        return Seguito::Continua;
                    detto = detto || (chiamata.rimuove() && chiamata.primoPercorso().contains("/.quorvel-lavoro-") &&
                                      chiamata.primoPercorso().endsWith("/giornale"));
                    return ++cambi == passo ? Seguito::Uccidi : Seguito::Continua;
                });
            if (!esito.tracciato)
                QSKIP("cannot watch a child process's calls here");
            if (!esito.ucciso) {
                QVERIFY2(passo > 1, "the start changed nothing beside the database");
                QVERIFY(esito.concluso);
                break;
            }
            const QByteArray dove = QByteArray::number(passo);
            DialoghiScriptati dialoghi;
            QVERIFY2(avviaIlProgramma(percorso), dove.constData());
            QVERIFY2(dialoghi.testi() == (detto ? QStringList() : QStringList{ripristinoAnnullato(percorso)}),
                     qPrintable(dove + ": " + dialoghi.testi().join(QLatin1Char('\n'))));
            QVERIFY2(database.righe(ComuniInOrdine) == preparato.prima, dove.constData());
            QVERIFY2(nellaCartella(database) == QStringList{QStringLiteral("dbqveuro.mdb")},
                     qPrintable(dove + ": " + nellaCartella(database).join(QLatin1Char(' '))));
            modMain::ChiudiConnessione();
        }
    }

    // A start killed while its message about a stopped operation is on the screen: the next start
    // says it again, and the one after says nothing.
    void avvisoConIlMessaggioAperto_data()
    {
        QTest::addColumn<QString>("lasciato");
        QTest::newRow("restore undone") << "annullato";
        QTest::newRow("restore done") << "completato";
        QTest::newRow("an earlier version's restore") << "precedente";
    }
    void avvisoConIlMessaggioAperto()
    {
        QFETCH(QString, lasciato);
        const DatabaseDopoIlBackup preparato;
        QVERIFY(preparato.fatto);
        const DatabaseDiProva &database = preparato.database;
        const QString percorso = database.percorso();
        const QDir cartella(database.cartella());
        const QRegularExpression precedenteDatato(QStringLiteral("^precedente_\\d{8}_\\d{6}(_\\d+)?\\.mdb$"));
        std::function<QString()> atteso;
        if (lasciato == QLatin1String("annullato")) {
            QVERIFY(ripristinoAnnullatoUccisoA(percorso, preparato.backup, true, PassoDelRitorno::Ripreso));
            atteso = [&] { return ripristinoAnnullato(percorso); };
        } else if (lasciato == QLatin1String("completato")) {
            const EsitoTracciato esito = eseguiTracciato(ripristinoNelFiglio(percorso, preparato.backup, true),
                                                         [&](const ChiamataDiSistema &chiamata) {
                                                             return rinominaDalLavoro(chiamata, percorso) ? Seguito::Uccidi
                                                                                                          : Seguito::Continua;
                                                         });
            QVERIFY(esito.ucciso);
            atteso = [&] {
                return ripristinoCompletato(percorso, cartella.filePath(cartella.entryList(QDir::Files).filter(NomeDatato).value(0)));
            };
        } else {
            QVERIFY(!lasciaLavoroInterrotto(cartella.path(), QStringLiteral("precedente.mdb"), contenutoDi(percorso)).isEmpty());
            atteso = [&] {
                return QStringLiteral("Un ripristino interrotto di una versione precedente di Quorvel aveva lasciato in "
                                      "una cartella di lavoro il database com'era prima del ripristino: è stato "
                                      "conservato come '%1'.")
                    .arg(cartella.filePath(cartella.entryList(QDir::Files).filter(precedenteDatato).value(0)));
            };
        }
        {
            FiglioSospeso figlio([&] {
                DialoghiScriptati nelFiglio;
                nelFiglio.mentreAperto([] { FiglioSospeso::fermaQui(); });
                avviaIlProgramma(percorso);
            });
            QVERIFY2(figlio.fermo(), "no message at the start");
        }
        DialoghiScriptati dialoghi;
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList{atteso()});
        QCOMPARE(cartelleDiLavoro(cartella.path()), QStringList());
        modMain::ChiudiConnessione();
        dialoghi.messaggi.clear();
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList());
    }

    // A second name the user gave the database in the dated form the restore uses is the user's: the
    // start removes only the names the program recorded.
    void nomeDatatoDellUtente()
    {
        DatabaseDiProva database(RigheInterrotte);
        const QString secondo = QDir(database.cartella()).filePath(QStringLiteral("dbqveuro_20261216_000000.mdb"));
        QCOMPARE(::link(QFile::encodeName(database.percorso()).constData(), QFile::encodeName(secondo).constData()), 0);
        DialoghiScriptati dialoghi;
        QVERIFY(avviaIlProgramma(database.percorso()));
        QCOMPARE(dialoghi.testi(), QStringList());
        struct stat stato{};
        QCOMPARE(::stat(QFile::encodeName(secondo).constData(), &stato), 0);
        QCOMPARE(stato.st_nlink, nlink_t(2));
    }

    // What a restore of an earlier version left in its work folder (the previous database, under the
    // name that version gave it or marked to keep) is no business of another file written in that
    // folder: neither cleared nor said there. The next start keeps it beside the database under a
    // dated name, whole, and says what it is.
    void lavoroDiUnaVersionePrecedente_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("detto");
        QTest::newRow("unmarked") << "precedente.mdb"
                                  << "Un ripristino interrotto di una versione precedente di Quorvel aveva lasciato in "
                                     "una cartella di lavoro il database com'era prima del ripristino: è stato "
                                     "conservato come '%2'."; // (%1 the database, not named)
        QTest::newRow("marked to keep") << "conserva.dbqveuro.mdb"
                                        << "Un'operazione interrotta aveva lasciato in una cartella di lavoro l'unica "
                                           "copia del file '%1' com'era prima dell'operazione: è stata conservata come "
                                           "'%2'.";
    }
    void lavoroDiUnaVersionePrecedente()
    {
        QFETCH(QString, nome);
        QFETCH(QString, detto);
        DatabaseDiProva database(RigheInterrotte);
        const QDir cartella(database.cartella());
        const QByteArray precedente = contenutoDi(database.percorso());
        QVERIFY(!lasciaLavoroInterrotto(cartella.path(), nome, precedente).isEmpty());

        DialoghiScriptati dialoghi;
        {
            FileNuovo esportato(cartella.filePath(QStringLiteral("esportato.pdf")));
            QVERIFY(esportato.dispositivo().write("%PDF") == 4);
            esportato.conferma();
        }
        avvisaDalleCartelleDiLavoro();
        QCOMPARE(dialoghi.testi(), QStringList());
        QCOMPARE(cartelleDiLavoro(cartella.path()).size(), 1);
        QVERIFY(QFile::remove(cartella.filePath(QStringLiteral("esportato.pdf"))));

        QVERIFY(avviaIlProgramma(database.percorso()));
        const QString base = QFileInfo(nome).completeBaseName().remove(QStringLiteral("conserva."));
        const QStringList datate =
            cartella.entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^%1_\\d{8}_\\d{6}\\.mdb$").arg(base)));
        QCOMPARE(datate.size(), 1);
        QCOMPARE(dialoghi.testi(), QStringList{QString(detto).replace(QStringLiteral("%1"), database.percorso())
                                                   .replace(QStringLiteral("%2"), cartella.filePath(datate[0]))});
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Esclamazione);
        QCOMPARE(contenutoDi(cartella.filePath(datate[0])), precedente);
        QCOMPARE(nellaCartella(database), (QStringList{QStringLiteral("dbqveuro.mdb"), datate[0]}));
        modMain::ChiudiConnessione();
        dialoghi.messaggi.clear();
        QVERIFY(avviaIlProgramma(database.percorso()));
        QCOMPARE(dialoghi.testi(), QStringList());
    }

    // A start on a disk with no room left: what it says names the database.
    void avvioSuDiscoPieno()
    {
        FileSystemDiProva disco(FileSystemDiProva::Tipo::Tmpfs, 4 * 1024 * 1024);
        if (!disco.montato())
            QSKIP("cannot mount a small disk here: run as root");
        // An invoice, whose totals the first start fixes: the start writes to the database.
        DatabaseDiProva origine(RigheInterrotte +
                                QStringLiteral("INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ZETA', 'C');"
                                               "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, IDCliente,"
                                               " NumeroRegistro, TipoDocumento) VALUES (1, 1, 2005, 1, 1, 2);"));
        const QString percorso = QDir(disco.percorso()).filePath(QStringLiteral("dbqveuro.mdb"));
        QVERIFY(QFile::copy(origine.percorso(), percorso));
        {
            QFile riempimento(QDir(disco.percorso()).filePath(QStringLiteral("riempimento")));
            QVERIFY(riempimento.open(QIODevice::WriteOnly));
            const QByteArray blocco(4096, 'x');
            while (riempimento.write(blocco) == blocco.size() && riempimento.flush()) {
            }
        }
        DialoghiScriptati dialoghi;
        avviaIlProgramma(percorso);
        QVERIFY(!dialoghi.testi().isEmpty());
        for (const QString &testo : dialoghi.testi())
            QVERIFY2(testo.contains(percorso), qPrintable(testo));
    }
};

QV_REGISTER_TEST(tst_RecuperoAllAvvio);
#include "tst_RecuperoAllAvvio.moc"
