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

private:
    std::function<std::unique_ptr<Window>()> m_build;
    std::unique_ptr<Window> m_window;
};
