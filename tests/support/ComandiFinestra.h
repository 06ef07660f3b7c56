#pragma once
// The user's hands on a window: typing into a box and pressing a button, found by object name.
#include <QString>

class QLineEdit;
class QWidget;

namespace testsupport {

QLineEdit *casella(QWidget *finestra, const QString &nome);
// Replaces the box's text by typing, as the user would (key filters apply). A disabled box is left alone.
void scrivi(QWidget *finestra, const QString &nome, const QString &testo);
// A mouse click on the button.
void premi(QWidget *finestra, const QString &nome);

} // namespace testsupport
