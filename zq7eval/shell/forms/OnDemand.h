#pragma once

#include <functional>
#include <memory>

// A window built the first time it is wanted instead of at start-up. Only for windows whose
// creation has no effect but their own widgets (no settings read, no error box), so that nobody
// can tell the difference, and start-up does not pay for windows that may never be opened.
template <typename Window> class OnDemand
{
public:
    explicit OnDemand(std::function<std::unique_ptr<Window>()> build) : m_build(std::move(build)) {}

    Window &operator*()
    {
        if (!m_window)
            m_window = m_build();
        return *m_window;
    }
    Window *operator->() { return &**this; }
    // The window when it has been built, else null: for what only a built window has to hear.
    Window *built() const { return m_window.get(); }

private:
    std::function<std::unique_ptr<Window>()> m_build;
    std::unique_ptr<Window> m_window;
};
