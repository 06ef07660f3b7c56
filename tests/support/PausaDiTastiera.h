#pragma once
// The pause that ends what is typed in one go (QApplication::keyboardInputInterval: a list's search
// as the user types, a tree's node chosen once the keys stop), made longer for a scope. The keys a
// test types one after another then count as typed in one go however busy the machine: with the
// platform's 400 ms, a process held up that long between two of them takes them as two goes.
#include <QApplication>

namespace testsupport {

class PausaDiTastiera
{
public:
    static constexpr int PausaMs = 1000;

    explicit PausaDiTastiera(int ms = PausaMs) : m_prima(QApplication::keyboardInputInterval())
    {
        QApplication::setKeyboardInputInterval(ms);
    }
    ~PausaDiTastiera() { QApplication::setKeyboardInputInterval(m_prima); }
    PausaDiTastiera(const PausaDiTastiera &) = delete;
    PausaDiTastiera &operator=(const PausaDiTastiera &) = delete;

private:
    int m_prima;
};

} // namespace testsupport
