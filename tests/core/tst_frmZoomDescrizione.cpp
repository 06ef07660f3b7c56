/*
 * Tests the zoom dialog that shows a caller's description in a larger plain-text box and copies
 * edits back. setControlloChiamante ties the dialog to a line edit or a plain-text edit. The text
 * is read on show and written back depending on how the dialog is left. Other tests cover the
 * font, multi-line text and the 250-character limit on additions.
 */
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "core/frmZoomDescrizione.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace testsupport;

class tst_frmZoomDescrizione : public QObject
{
    Q_OBJECT

    static QPlainTextEdit *testo(frmZoomDescrizione &zoom) { return zoom.findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }

private slots:
    void aspetto()
    {
        frmZoomDescrizione zoom;
        QCOMPARE(zoom.windowTitle(), QStringLiteral("Descrizione"));
        auto *ok = zoom.findChild<QPushButton *>(QStringLiteral("cmdOk"));
        QCOMPARE(ok->text(), QStringLiteral("&Ok"));
        QVERIFY(ok->isDefault());
        // Courier New, unless what the machine gives for it has letters of different widths: then
        // another font whose letters have one width.
        const QFont carattere = testo(zoom)->font();
        QFont courier(QStringLiteral("Courier New"), 10);
        courier.setStyleHint(QFont::TypeWriter);
        // A font counts as fixed width when narrow, wide and accented four-letter runs each
        // measure within 0.05 of "0000".
        const auto unaLarghezza = [](const QFont &f) {
            const QFontMetricsF metriche(f);
            for (const QString &lettere : {QStringLiteral("iiii"), QStringLiteral("MMMM"), QStringLiteral("àèìò")})
                if (qAbs(metriche.horizontalAdvance(lettere) - metriche.horizontalAdvance(QStringLiteral("0000"))) > 0.05)
                    return false;
            return true;
        };
        // The box's font must be fixed width. Its family is checked only where Courier New is
        // itself fixed width on this machine.
        QVERIFY(unaLarghezza(carattere));
        if (unaLarghezza(courier))
            QCOMPARE(carattere.family(), QStringLiteral("Courier New"));
        QCOMPARE(carattere.pointSize(), 10);
        QCOMPARE(testo(zoom)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // How the window is left after an edit, and whether the edit reaches the caller's box.
    void copiaDiRitorno_data()
    {
        QTest::addColumn<QString>("uscita");
        QTest::addColumn<bool>("copiato");
        QTest::newRow("ok") << "ok" << true;
        QTest::newRow("enter") << "enter" << true;
        // Esc keeps the edit like Ok and Enter; only the window's close box discards it.
        QTest::newRow("esc") << "esc" << true;
        QTest::newRow("close box") << "close" << false;
    }
    void copiaDiRitorno()
    {
        QFETCH(QString, uscita);
        QFETCH(bool, copiato);
        QLineEdit descrizione(QStringLiteral("Vite"));
        QSignalSpy cambiata(&descrizione, &QLineEdit::textChanged);
        frmZoomDescrizione zoom;
        zoom.setControlloChiamante(&descrizione);
        QCOMPARE(testo(zoom)->toPlainText(), QString()); // read only when the window is shown
        zoom.show();
        QCOMPARE(testo(zoom)->toPlainText(), QStringLiteral("Vite"));
        testo(zoom)->moveCursor(QTextCursor::End);
        digita(testo(zoom), QStringLiteral(" M6"));
        if (uscita == QLatin1String("ok"))
            premi(&zoom, QStringLiteral("cmdOk"));
        else if (uscita == QLatin1String("enter"))
            premi(Qt::Key_Return, tastieraSu(testo(zoom)));
        else if (uscita == QLatin1String("esc"))
            premi(Qt::Key_Escape, tastieraSu(testo(zoom)));
        else
            chiudiDalGestore(&zoom);
        QVERIFY(!zoom.isVisible());
        QCOMPARE(descrizione.text(), copiato ? QStringLiteral("Vite M6") : QStringLiteral("Vite"));
        // A copy back sets the caller's text once, so exactly one textChanged is seen; a discarded
        // edit causes none.
        QCOMPARE(cambiata.count(), copiato ? 1 : 0);
    }

    void righeMultiple()
    {
        QPlainTextEdit descrizione(QStringLiteral("Riga uno\nRiga due"));
        frmZoomDescrizione zoom;
        zoom.setControlloChiamante(&descrizione);
        zoom.show();
        QCOMPARE(testo(zoom)->blockCount(), 2);
        // Ctrl+Enter starts a new line and keeps the window open.
        testo(zoom)->moveCursor(QTextCursor::End);
        // Unlike plain Enter, Ctrl+Enter adds a line instead of closing.
        premi(Qt::ControlModifier | Qt::Key_Return, tastieraSu(testo(zoom)));
        digita(testo(zoom), QStringLiteral("tre"));
        QVERIFY(zoom.isVisible());
        premi(&zoom, QStringLiteral("cmdOk"));
        QCOMPARE(descrizione.toPlainText(), QStringLiteral("Riga uno\nRiga due\ntre"));

        QPlainTextEdit invariata(QStringLiteral("a\nb"));
        frmZoomDescrizione senzaModifiche;
        senzaModifiche.setControlloChiamante(&invariata);
        senzaModifiche.show();
        premi(&senzaModifiche, QStringLiteral("cmdOk"));
        // Ok with no edits leaves the caller's two lines as they were.
        QCOMPARE(invariata.toPlainText(), QStringLiteral("a\nb"));
    }

    void limiteDi250Caratteri()
    {
        // 248 characters leave room for two more, so of "abcd" only "ab" lands.
        QLineEdit descrizione(QString(248, u'x'));
        frmZoomDescrizione zoom;
        zoom.setControlloChiamante(&descrizione);
        zoom.show();
        testo(zoom)->moveCursor(QTextCursor::End);
        digita(testo(zoom), QStringLiteral("abcd"));
        QCOMPARE(testo(zoom)->toPlainText(), QString(248, u'x') + QStringLiteral("ab"));
        // Pasting stops at the limit too.
        testo(zoom)->moveCursor(QTextCursor::Start);
        // With 250 characters already there, no room is left, so nothing of "12345" is inserted at
        // the start.
        incollaTesto(testo(zoom), QStringLiteral("12345"));
        QCOMPARE(testo(zoom)->toPlainText().size(), 250);
        QVERIFY(testo(zoom)->toPlainText().endsWith(QStringLiteral("xab")));

        // A longer description is shown whole; typing adds nothing to it, deleting works.
        QLineEdit lunga(QString(300, u'y'));
        frmZoomDescrizione zoomLungo;
        zoomLungo.setControlloChiamante(&lunga);
        zoomLungo.show();
        // 300 characters exceed the limit but are shown whole, without being cut to 250.
        QCOMPARE(testo(zoomLungo)->toPlainText().size(), 300);
        testo(zoomLungo)->moveCursor(QTextCursor::End);
        digita(testo(zoomLungo), QStringLiteral("z"));
        premi(Qt::Key_Backspace, tastieraSu(testo(zoomLungo)));
        // The typed "z" is refused, and Backspace removes one "y", leaving 299.
        QCOMPARE(testo(zoomLungo)->toPlainText(), QString(299, u'y'));
    }
};

QV_REGISTER_TEST(tst_frmZoomDescrizione);
#include "tst_frmZoomDescrizione.moc"
