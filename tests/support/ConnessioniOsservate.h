#pragma once
// The engine's connections, watched: while an instance lives, the test's function runs as each new
// connection opens (its file already open, nothing read yet) and as each one closes, with the
// file it is on as the engine names it. A step of an operation on the database marked by the
// connections it opens and closes: the check of a work file, the program's reopening of its file.
#include <QString>

#include <functional>

namespace testsupport {

class ConnessioniOsservate
{
public:
    enum class Momento { Apertura, Chiusura };

    explicit ConnessioniOsservate(std::function<void(const QString &file, Momento momento)> osserva);
    ~ConnessioniOsservate();
    ConnessioniOsservate(const ConnessioniOsservate &) = delete;
    ConnessioniOsservate &operator=(const ConnessioniOsservate &) = delete;
};

} // namespace testsupport
