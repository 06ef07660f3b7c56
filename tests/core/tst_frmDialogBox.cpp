/*
 * Tests for frmDialogBox's static file pickers, driven by scripted dialogs. A scripted choice
 * comes back unchanged, and a second call with no answer left returns an empty string. Each
 * request records its title, start folder and filters. init points the program folder at a
 * temporary directory before every test, and the start folders are built from it.
 */
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/SelezioneFile.h"
#include "core/data/modMain.h"

#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

class tst_frmDialogBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programma;

private slots:
    // Runs before each test function; both start folders checked below are derived from this path.
    void init() { modMain::ImpostaCartellaProgramma(m_programma.path()); }

    void immagineArticolo()
    {
        DialoghiScriptati dialoghi;
        const QString scelta = m_programma.filePath(QStringLiteral("images/vite.jpg"));
        // Only one answer is queued, so the second call below gets no file.
        dialoghi.scegliFile(scelta);
        QCOMPARE(frmDialogBox::SelezioneImmagineArticolo(), scelta);
        QCOMPARE(frmDialogBox::SelezioneImmagineArticolo(), QString()); // cancelled
        QCOMPARE(dialoghi.richiesteFile.size(), 2);
        for (const ui::RichiestaFile &richiesta : dialoghi.richiesteFile) { // the images folder every time
            QCOMPARE(richiesta.titolo, QStringLiteral("Selezione immagine articolo"));
            // The start folder keeps a trailing slash, e.g. a program path of /tmp/x gives
            // /tmp/x/images/.
            QCOMPARE(richiesta.cartellaIniziale, m_programma.path() + QStringLiteral("/images/"));
            QCOMPARE(richiesta.filtri, (QStringList{QStringLiteral("Immagine BitMap (*.bmp)"), QStringLiteral("Immagine GIF (*.gif)"),
                                                    QStringLiteral("Immagine JPEG (*.jpg)")}));
        }
    }

    void database()
    {
        DialoghiScriptati dialoghi;
        dialoghi.scegliFile(QStringLiteral("/dati/ditta.mdb"));
        QCOMPARE(frmDialogBox::SelezioneDB(), QStringLiteral("/dati/ditta.mdb"));
        QCOMPARE(frmDialogBox::SelezioneDB(), QString());
        QCOMPARE(dialoghi.richiesteFile.size(), 2);
        // Index 1 is the unanswered request, showing that the title, folder and filters stay the
        // same after a choice.
        QCOMPARE(dialoghi.richiesteFile[1].titolo, QStringLiteral("Selezione archivio dati"));
        QCOMPARE(dialoghi.richiesteFile[1].cartellaIniziale, m_programma.path() + QStringLiteral("/"));
        QCOMPARE(dialoghi.richiesteFile[1].filtri, QStringList(QStringLiteral("Quorvel dati (*.mdb)")));
    }
};

QV_REGISTER_TEST(tst_frmDialogBox);
#include "tst_frmDialogBox.moc"
