#pragma once
// The VAT groups of a document in fixed columns under their heading, shown modally from the
// document windows; "&Chiudi" closes it.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmDettagliIVA : public QDialog
{
    Q_OBJECT
public:
    explicit frmDettagliIVA(QWidget *genitore = nullptr);

    // The text of documenti::TestoDettagliIva (or a window's own variant of it).
    void setDettagli(const QString &testo);
    // Opens the window modally over `principale` with the text; returns when it is closed.
    static void Mostra(const QString &testo, QWidget *principale = nullptr);

    void cmdDocumento_Click();

private:
    QLabel *lblTitolo;
    QPlainTextEdit *txtDettagli;
    QPushButton *cmdDocumento;
};
