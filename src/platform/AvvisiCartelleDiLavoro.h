#pragma once
// What the work folders of the program's files (CartellaDiLavoro) have to tell the user, said once
// the operation that made them is over: a folder where the work files could not be kept from the
// other users of that folder (a share without Unix permissions), once a run for each folder.
class QWidget;

void avvisaDalleCartelleDiLavoro(QWidget *genitore = nullptr);
