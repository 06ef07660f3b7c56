#pragma once
// The user in front of a modal print preview: it is closed by its window's close as soon as it
// shows (a modeless preview stays for the test to read).
#include "ProssimaModale.h"

#include <memory>

namespace testsupport {

class AnteprimaModaleChiusa
{
public:
    AnteprimaModaleChiusa();

    // A modal window came, and it was a print preview.
    bool chiusa() const { return *m_anteprima; }

private:
    std::shared_ptr<bool> m_anteprima = std::make_shared<bool>(false);
    ProssimaModale m_modale;
};

} // namespace testsupport
