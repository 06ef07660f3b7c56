// Decodes a backup file into a database file, as the restore decodes it before it checks it: the
// end-to-end test reads a backup's rows back through it and e2e_leggi_database.
//
//   e2e_decodifica_backup <backup.bk> <database.mdb>
//
// The database file is made, or replaced, only once the whole backup has been decoded.
#include "maintenance/data/HuffmanError.h"
#include "maintenance/data/clsHuffman.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <backup.bk> <database.mdb>\n", argv[0]);
        return 2;
    }
    QCoreApplication applicazione(argc, argv);
    try {
        clsHuffman codec;
        codec.decodificaFile(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const HuffmanError &errore) {
        std::fprintf(stderr, "%s: %s\n", argv[0], errore.what());
        return 1;
    }
    return 0;
}
