// SPDX-License-Identifier: MIT
#pragma once

// Watches an X display for top-level windows being mapped and asks them to close, the way a
// window manager's close button does.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <optional>
#include <string>

namespace startup {

class WindowWatch {
  public:
    // Connects to the display and starts receiving the root window's structure events.
    explicit WindowWatch(const std::string& display);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Readable when events have arrived.
    int descriptor() const;

    // Takes the events received so far up to the first mapping of a top-level window that the
    // process owns (by _NET_WM_PID); returns that window, or nothing if none was among them.
    std::optional<xcb_window_t> mappedBy(pid_t owner);

    // Sends WM_DELETE_WINDOW to the window.
    void askToClose(xcb_window_t window);

  private:
    xcb_atom_t atom(const char* name);
    std::optional<pid_t> ownerOf(xcb_window_t window);

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow_ = XCB_ATOM_NONE;
    xcb_atom_t windowPid_ = XCB_ATOM_NONE;
};

}  // namespace startup
