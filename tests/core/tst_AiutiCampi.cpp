/*
 * Exercises the field helpers used by forms: the pale yellow highlight and whole-text selection on
 * a focused field, the application-wide focus hook that applies and removes the highlight,
 * centring a form in the main window's MDI area or on the screen, clearing every input control of
 * a form by its type, and padding or cutting text to a fixed width. Each test builds real widgets,
 * calls one helper, then checks palette colours, selections, positions or values.
 * DialoghiScriptati captures message boxes, so a test can require that no error was shown, or
 * exactly one with a given text.
 */
#include "support/DialoghiScriptati.h"
#include "support/FinestraPrincipale.h"
#include "support/TestRegistry.h"

#include "core/data/AllineaTesto.h"
#include "core/EvidenziaCampo.h"
#include "core/FunzioniFinestra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace testsupport;

namespace {

// Reads the colour the widget's own palette holds for a role. Line edits, spin boxes and combos
// paint their field with Base, while check boxes and buttons paint with Window, so each check
// passes the role the widget really uses.
QColor sfondo(const QWidget *campo, QPalette::ColorRole ruolo)
{
    return campo->palette().color(ruolo);
}

} // namespace

class tst_AiutiCampi : public QObject
{
    Q_OBJECT

private slots:
    // With true the helper sets Base to (255, 255, 192) and selects the whole text, even though
    // the cursor sat at 3. With false it restores white but does not touch the selection:
    // selecting from 2 for 3 characters gives "rio", and that is still selected afterwards.
    void evidenziaTestoEColore()
    {
        QLineEdit campo(QStringLiteral("Mario Rossi"));
        campo.setCursorPosition(3);
        modMain::EvidenziaCampo(&campo, true);
        QCOMPARE(sfondo(&campo, QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(campo.selectedText(), QStringLiteral("Mario Rossi"));
        campo.setSelection(2, 3);
        modMain::EvidenziaCampo(&campo, false);
        QCOMPARE(sfondo(&campo, QPalette::Base), QColor(Qt::white));
        QCOMPARE(campo.selectedText(), QStringLiteral("rio")); // the selection is left alone
    }

    // A check box has no text to select, so only its Window colour changes. autoFillBackground
    // must also be switched on, because without it the Window colour in the palette would not be
    // painted.
    void evidenziaCasellaSenzaTesto()
    {
        QCheckBox casella(QStringLiteral("Esente"));
        modMain::EvidenziaCampo(&casella, true);
        QCOMPARE(sfondo(&casella, QPalette::Window), QColor(255, 255, 192));
        QVERIFY(casella.autoFillBackground());
        modMain::EvidenziaCampo(&casella, false);
        QCOMPARE(sfondo(&casella, QPalette::Window), QColor(Qt::white));
    }

    // The one hook: moving the focus highlights the field reached and whitens the one left;
    // buttons and fields left out by their window are not touched.
    void gancioDelFuoco()
    {
        // The hook is global to the application, so it is installed before any window exists. It
        // reacts to QApplication::focusChanged, which is why the test can later emit that signal
        // by hand to simulate leaving and returning to the program.
        modMain::AttivaEvidenziaCampo();
        modMain::AttivaEvidenziaCampo(); // a second call adds nothing
        QWidget finestra;
        auto *nome = new QLineEdit(QStringLiteral("Rossi"), &finestra);
        auto *quantita = new QSpinBox(&finestra);
        quantita->setValue(12);
        auto *unita = new QComboBox(&finestra);
        unita->setEditable(true);
        unita->addItem(QStringLiteral("Pz"));
        auto *escluso = new QLineEdit(QStringLiteral("libero"), &finestra);
        // Setting this dynamic property to false is how a window excludes a field; the checks
        // after focusing it show that it stays white and gets no selection.
        escluso->setProperty("evidenziaCampo", false);
        auto *ok = new QPushButton(QStringLiteral("&Ok"), &finestra);
        auto *griglia = new QTableWidget(1, 1, &finestra);
        griglia->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cella")));
        auto *layout = new QVBoxLayout(&finestra);
        for (QWidget *w : {static_cast<QWidget *>(nome), static_cast<QWidget *>(quantita), static_cast<QWidget *>(unita),
                           static_cast<QWidget *>(escluso), static_cast<QWidget *>(ok), static_cast<QWidget *>(griglia)})
            layout->addWidget(w);
        finestra.show();
        finestra.activateWindow();
        // focusChanged only fires while the window is active, so setFocus calls made before
        // activation would not reach the hook.
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        // The button's colour is captured before any focus move, so the test can later show that
        // the hook left buttons exactly as they were.
        const QColor biancoOriginale = sfondo(ok, QPalette::Window);

        nome->setFocus(Qt::MouseFocusReason);
        QCOMPARE(sfondo(nome, QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(nome->selectedText(), QStringLiteral("Rossi"));

        quantita->setFocus(Qt::MouseFocusReason);
        QCOMPARE(sfondo(nome, QPalette::Base), QColor(Qt::white));
        QCOMPARE(sfondo(quantita, QPalette::Base), QColor(255, 255, 192));

        unita->setFocus(Qt::MouseFocusReason);
        QCOMPARE(sfondo(quantita, QPalette::Base), QColor(Qt::white));
        QCOMPARE(sfondo(unita, QPalette::Base), QColor(255, 255, 192));
        // On an editable combo the text lives in its inner line edit, so the whole-text selection
        // is checked there rather than on the combo.
        QCOMPARE(unita->lineEdit()->selectedText(), QStringLiteral("Pz"));

        escluso->setFocus(Qt::MouseFocusReason);
        QCOMPARE(sfondo(unita, QPalette::Base), QColor(Qt::white));
        QCOMPARE(sfondo(escluso, QPalette::Base), QColor(Qt::white));
        QVERIFY(!escluso->hasSelectedText());

        ok->setFocus(Qt::MouseFocusReason);
        QCOMPARE(sfondo(ok, QPalette::Window), biancoOriginale);
        QVERIFY(!ok->autoFillBackground());

        // Away to another program and back: the field keeps its look and its cursor.
        nome->setFocus(Qt::MouseFocusReason);
        nome->setCursorPosition(2);
        // Focus going from the field to nullptr stands for switching to another program; because
        // no new field received focus, the highlight stays.
        emit qApp->focusChanged(nome, nullptr);
        QCOMPARE(sfondo(nome, QPalette::Base), QColor(255, 255, 192));
        // The return from another program must not reselect the text. The cursor set at 2 before
        // leaving is still at 2, so the user keeps their place.
        emit qApp->focusChanged(nullptr, nome);
        QVERIFY(!nome->hasSelectedText());
        QCOMPARE(nome->cursorPosition(), 2);

        // Editing a table cell opens a QLineEdit item editor, which becomes the focus widget. The
        // hook must leave such editors without the active-field colour.
        griglia->editItem(griglia->item(0, 0));
        auto *editore = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editore);
        QVERIFY(sfondo(editore, QPalette::Base) != modMain::ColoreCampoAttivo);
    }

    // CentraForm is called before the form is added to the MDI area, as a load handler would call
    // it. Position is checked only after addSubWindow and show, so the centring must take effect
    // once the subwindow appears. The expected point uses integer division of the free space.
    void centraNellAreaPrincipale()
    {
        FinestraPrincipale principale({900, 700});
        auto *scheda = new QWidget;
        scheda->resize(300, 201);
        modMain::CentraForm(scheda); // in its load handler: not yet in the main window
        QMdiSubWindow *sotto = principale.area->addSubWindow(scheda);
        sotto->show();
        const QSize area = principale.area->viewport()->size();
        QCOMPARE(sotto->pos(), QPoint((area.width() - sotto->width()) / 2, (area.height() - sotto->height()) / 2));

        // Larger than the area: a negative offset, truncated toward zero.
        sotto->resize(area.width() + 41, area.height() + 41);
        // With the subwindow 41 pixels larger than the viewport in both directions, the free space
        // is -41. C++ division truncates toward zero, so -41 / 2 gives -20 rather than -21.
        modMain::CentraForm(scheda);
        QCOMPARE(sotto->pos(), QPoint(-20, -20));
    }

    // A dialog owned by the main window is centred over the MDI viewport in global coordinates,
    // using its frame size. A dialog with no owner, passed true, is centred on the screen's
    // available geometry. That second check divides both centres by 4, so it tolerates a few
    // pixels of rounding from window decorations.
    void centraDialogoSullAreaPrincipale()
    {
        FinestraPrincipale principale({900, 700});
        QDialog dialogo(principale.finestra);
        dialogo.resize(200, 100);
        modMain::CentraForm(&dialogo);
        dialogo.show();
        const QRect area(principale.area->viewport()->mapToGlobal(QPoint(0, 0)), principale.area->viewport()->size());
        const QSize dimensione = dialogo.frameGeometry().size();
        QCOMPARE(dialogo.frameGeometry().topLeft(),
                 area.topLeft() + QPoint((area.width() - dimensione.width()) / 2, (area.height() - dimensione.height()) / 2));

        QDialog sulloSchermo;
        sulloSchermo.resize(200, 100);
        modMain::CentraForm(&sulloSchermo, true);
        sulloSchermo.show();
        const QRect schermo = sulloSchermo.screen()->availableGeometry();
        QCOMPARE(sulloSchermo.frameGeometry().center().x() / 4, schermo.center().x() / 4);
        QCOMPARE(sulloSchermo.frameGeometry().center().y() / 4, schermo.center().y() / 4);
    }

    // AzzeraCampi walks every child of the form, including those inside a group box, and resets
    // each one by type. Line edits are emptied, lists lose their current row and selection, and
    // combos return to index 0, shown as the first item's text when editable. Check boxes are
    // unchecked and the label named picImmagine loses its pixmap. Other labels, spin boxes and
    // date edits keep their values.
    void azzeraOgniControlloPerTipo()
    {
        QWidget scheda;
        auto *layout = new QVBoxLayout(&scheda);
        auto *testo = new QLineEdit(QStringLiteral("abc"));
        auto *lista = new QListWidget;
        lista->addItems({QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")});
        lista->setCurrentRow(1);
        auto *combo = new QComboBox;
        combo->addItems({QStringLiteral("Pz"), QStringLiteral("Nr"), QStringLiteral("Kg")});
        combo->setCurrentIndex(2);
        auto *comboScrivibile = new QComboBox;
        comboScrivibile->setEditable(true);
        comboScrivibile->addItems({QStringLiteral("A - 22%"), QStringLiteral("E - 0%")});
        comboScrivibile->setCurrentIndex(1);
        auto *casella = new QCheckBox;
        casella->setChecked(true);
        QPixmap immagine(8, 8);
        immagine.fill(Qt::red);
        auto *picImmagine = new QLabel;
        picImmagine->setObjectName(QStringLiteral("picImmagine"));
        picImmagine->setPixmap(immagine);
        auto *etichetta = new QLabel(QStringLiteral("Codice"));
        auto *logo = new QLabel;
        logo->setObjectName(QStringLiteral("imgLogo"));
        logo->setPixmap(immagine);
        auto *quantita = new QSpinBox;
        quantita->setValue(5);
        auto *data = new QDateEdit(QDate(2005, 3, 1));
        auto *cornice = new QGroupBox(QStringLiteral("Cornice"));
        auto *nellaCornice = new QLineEdit(QStringLiteral("dentro"), cornice);
        for (QWidget *w : {static_cast<QWidget *>(testo), static_cast<QWidget *>(lista), static_cast<QWidget *>(combo),
                           static_cast<QWidget *>(comboScrivibile), static_cast<QWidget *>(casella),
                           static_cast<QWidget *>(picImmagine), static_cast<QWidget *>(etichetta), static_cast<QWidget *>(logo),
                           static_cast<QWidget *>(quantita), static_cast<QWidget *>(data), static_cast<QWidget *>(cornice)})
            layout->addWidget(w);
        // The spy requires exactly one textChanged, so clearing a field emits its change signal
        // once, just as a user edit would.
        QSignalSpy cambiato(testo, &QLineEdit::textChanged);
        // Captures any message box; the empty list checked after the call proves that clearing a
        // normal form raises no error.
        DialoghiScriptati dialoghi;

        modMain::AzzeraCampi(&scheda);

        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(testo->text(), QString());
        QCOMPARE(cambiato.count(), 1);
        QCOMPARE(lista->currentRow(), -1);
        QVERIFY(lista->selectedItems().isEmpty());
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(comboScrivibile->currentText(), QStringLiteral("A - 22%"));
        QVERIFY(!casella->isChecked());
        QVERIFY(picImmagine->pixmap().isNull());
        QCOMPARE(etichetta->text(), QStringLiteral("Codice"));
        QVERIFY(!logo->pixmap().isNull());
        QCOMPARE(quantita->value(), 5);
        QCOMPARE(quantita->text(), QStringLiteral("5"));
        QCOMPARE(data->date(), QDate(2005, 3, 1));
        QCOMPARE(nellaCornice->text(), QString());
    }

    // Setting index 0 on a combo with no items fails. The helper then shows one critical error and
    // stops the walk. Children are visited in creation order, so the field created before the
    // combo is cleared and the one after keeps "dopo".
    void azzeraSiFermaAlComboVuoto()
    {
        QWidget scheda;
        auto *prima = new QLineEdit(QStringLiteral("prima"), &scheda);
        new QComboBox(&scheda);
        auto *dopo = new QLineEdit(QStringLiteral("dopo"), &scheda);
        DialoghiScriptati dialoghi;
        modMain::AzzeraCampi(&scheda);
        QCOMPARE(prima->text(), QString());
        QCOMPARE(dopo->text(), QStringLiteral("dopo"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Si e' verificato il seguente errore: \n380-Valore della proprietà "
                                                            "non valido\nModulo: modMain\nRoutine: AzzeraCampi"));
    }

    // In every row the fill uses only the first character of the fill string ("0x" pads "7" to
    // "007"). Text longer than the width is cut to its start whichever side is padded, and a width
    // of 0 gives an empty string.
    void allinea_data()
    {
        QTest::addColumn<bool>("sinistra");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<QString>("carattere");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("left pads") << true << "Imponibile" << 12 << " " << "Imponibile  ";
        QTest::newRow("right pads") << false << "12,50" << 8 << " " << "   12,50";
        QTest::newRow("right cuts keeping the start") << false << "123456789" << 5 << " " << "12345";
        QTest::newRow("left cuts") << true << "123456789" << 5 << " " << "12345";
        QTest::newRow("exact width") << false << "abc" << 3 << " " << "abc";
        QTest::newRow("first character only") << false << "7" << 3 << "0x" << "007";
        QTest::newRow("empty text") << true << "" << 2 << "." << "..";
        QTest::newRow("zero width") << true << "abc" << 0 << " " << "";
    }
    // Each row's flag chooses between left and right alignment, so both functions share the same
    // table.
    void allinea()
    {
        QFETCH(bool, sinistra);
        QFETCH(QString, testo);
        QFETCH(int, lunghezza);
        QFETCH(QString, carattere);
        QFETCH(QString, atteso);
        QCOMPARE(sinistra ? modMain::AllineaSinistra(testo, lunghezza, carattere) : modMain::AllineaDestra(testo, lunghezza, carattere),
                 atteso);
    }
};

// Adds the class to the shared test runner. The moc output is included because the Q_OBJECT class
// is declared in this .cpp.
QV_REGISTER_TEST(tst_AiutiCampi);
#include "tst_AiutiCampi.moc"
