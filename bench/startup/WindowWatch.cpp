// SPDX-License-Identifier: MIT
#include "bench/startup/WindowWatch.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace startup {

namespace {

// xcb hands out replies and events in malloc'd memory.
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T>
using XcbPointer = std::unique_ptr<T, FreeDeleter>;

constexpr std::uint8_t kEventTypeMask = 0x7f;  // without the "sent by a client" bit

}  // namespace

WindowWatch::WindowWatch(const std::string& display)
    : connection_(xcb_connect(display.c_str(), nullptr)) {
    // xcb_connect returns a connection object even on failure, and that has to be released too. It
    // is done here because the destructor does not run when the constructor throws.
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to X display " + display);
    }
    // Takes the root of the first screen; windows on further screens would not be reported.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Selected on the root, this mask reports changes to its direct children, which are the
    // top-level windows.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    // Each lookup waits for a reply, which also sends the event selection queued above; the server
    // handles requests in order, so the selection is in force when the constructor returns.
    protocols_ = atom("WM_PROTOCOLS");
    deleteWindow_ = atom("WM_DELETE_WINDOW");
    windowPid_ = atom("_NET_WM_PID");
}

WindowWatch::~WindowWatch() { xcb_disconnect(connection_); }

int WindowWatch::descriptor() const { return xcb_get_file_descriptor(connection_); }

// Events that do not match are dropped for good, while those behind a match stay queued for the
// next call. A window therefore has to carry its process id by the time its map event is handled
// here.
std::optional<xcb_window_t> WindowWatch::mappedBy(pid_t owner) {
    while (XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        if ((event->response_type & kEventTypeMask) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // Override-redirect windows, such as menus and tooltips, are ruled out first, which spares
        // them the round trip in ownerOf. A window without a known owner compares unequal to every
        // pid.
        if (map->override_redirect == 0 && ownerOf(map->window) == owner) return map->window;
    }
    // xcb_poll_for_event returns null both for an empty queue and for a broken connection, so the
    // two are told apart here.
    if (xcb_connection_has_error(connection_) != 0) {
        throw std::runtime_error("lost the connection to the X display");
    }
    return std::nullopt;
}

void WindowWatch::askToClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols_;
    message.data.data32[0] = deleteWindow_;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // xcb only buffers the request; without the flush it could stay here while the caller waits
    // for the program to exit.
    xcb_flush(connection_);
}

xcb_atom_t WindowWatch::atom(const char* name) {
    // The 0 asks the server to create the atom if it does not exist yet, so the names can be
    // looked up before any client has used them.
    const auto cookie =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const XcbPointer<xcb_intern_atom_reply_t> reply{
        xcb_intern_atom_reply(connection_, cookie, nullptr)};
    if (!reply) throw std::runtime_error(std::string("cannot look up the X atom ") + name);
    return reply->atom;
}

// Asks for a single 32-bit item and waits for the reply. A window that is already gone, or one
// without the property, gives no owner instead of an error.
std::optional<pid_t> WindowWatch::ownerOf(xcb_window_t window) {
    const auto cookie =
        xcb_get_property(connection_, 0, window, windowPid_, XCB_ATOM_CARDINAL, 0, 1);
    const XcbPointer<xcb_get_property_reply_t> reply{
        xcb_get_property_reply(connection_, cookie, nullptr)};
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t)) {
        return std::nullopt;
    }
    return static_cast<pid_t>(
        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

}  // namespace startup
