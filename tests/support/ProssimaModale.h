#pragma once
// Plays the user in front of the next modal window: once it shows, runs the action on it. The
// action is dropped when this object goes, so it never reaches a later test's window.
#include <QWidget>
#include <functional>
#include <memory>

class QTimer;

namespace testsupport {

class ProssimaModale
{
public:
    // Several can wait at once: each takes the next new modal window in turn.
    explicit ProssimaModale(std::function<void(QWidget *)> azione);
    ~ProssimaModale();
    ProssimaModale(const ProssimaModale &) = delete;
    ProssimaModale &operator=(const ProssimaModale &) = delete;

    bool eseguita() const { return *m_eseguita; }

private:
    std::shared_ptr<bool> m_eseguita = std::make_shared<bool>(false);
    QTimer *m_timer;
};

} // namespace testsupport
