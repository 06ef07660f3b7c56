#pragma once
// A real file system of the test's own, mounted on a temporary folder: a tmpfs of a few bytes that
// fills up as a small disk does, a ramfs, which keeps locks but no extended attributes, or a share
// without Unix permissions (bindfs over a folder of the test's), which shows every file as another
// user's (nobody's), with every permission, whoever made it, and changes no mode. Mounted
// in a mount namespace of the test's thread (and of the processes it starts), so that nothing of
// it is seen outside, and unmounted when the instance ends. It needs the right to mount (root):
// montato() tells whether it is there.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class FileSystemDiProva
{
public:
    enum class Tipo { Tmpfs, Ramfs, SenzaPermessiUnix };

    // `byte`: the size of a tmpfs (rounded up to whole pages).
    explicit FileSystemDiProva(Tipo tipo, qint64 byte = 0);
    ~FileSystemDiProva();
    FileSystemDiProva(const FileSystemDiProva &) = delete;
    FileSystemDiProva &operator=(const FileSystemDiProva &) = delete;

    bool montato() const { return m_montato; }
    // Mounted again read-only, with what is in it: false when it cannot be.
    bool rendiSoloLettura();
    QString percorso() const { return m_cartella.path(); }

private:
    QTemporaryDir m_cartella;
    QTemporaryDir m_condivisa; // what a share shows
    bool m_montato = false;
};

} // namespace testsupport
