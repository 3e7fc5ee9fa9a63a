// Start-up as a designer sees it, timed by the display itself: starts a program, waits for
// the X server's MapNotify of its top-level window with the given title, then for that
// window to be painted: the last drawing on it (an X damage or expose event) before 200 ms
// without any. Drawing on other windows (a splash) does not count. Prints two numbers, the
// milliseconds from just before the program is started to the window mapped and to it
// painted, then ends the program. Unlike polling with a separate tool, nothing else
// competes with the program for the processor while it starts.
//   map_watch TITLE PROGRAM [ARGS...]
// With MAP_WATCH_FIRST=1 in the environment the second number is the first drawing on the
// window after it mapped (an X damage event), for a window that never stops drawing (an
// animation) and so is never quiet.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kQuiet = std::chrono::milliseconds(200); // no drawing for this long: painted
constexpr int kGiveUpMs = 10000;

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
    return r ? r->atom : XCB_ATOM_NONE;
}

std::string property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr), &std::free);
    if (!r || r->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                       static_cast<size_t>(xcb_get_property_value_length(r.get())));
}

double msSince(Clock::time_point start, Clock::time_point at) {
    return std::chrono::duration<double, std::milli>(at - start).count();
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_watch TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const char *firstMode = std::getenv("MAP_WATCH_FIRST");
    const bool firstDrawing = firstMode && std::strcmp(firstMode, "1") == 0;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_watch: no display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "map_watch: the display has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the selection is in force

    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "map_watch: cannot start %s\n", argv[2]);
        return 2;
    }
    // Every new top-level window is watched from its creation, before it can be drawn on;
    // which of them is the main window is known only when it maps with its title.
    std::unordered_map<xcb_window_t, Clock::time_point> lastDrawn;
    xcb_window_t main = XCB_WINDOW_NONE;
    std::optional<Clock::time_point> mappedAt;
    int rc = 1;
    const int fd = xcb_get_file_descriptor(c);
    while (true) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                break;
            const Clock::time_point now = Clock::now();
            int wait = kGiveUpMs;
            if (mappedAt) {
                const Clock::time_point last = lastDrawn.count(main) ? std::max(lastDrawn[main], *mappedAt) : *mappedAt;
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(last + kQuiet - now).count();
                if (left <= 0) {
                    if (!lastDrawn.count(main)) {
                        std::fprintf(stderr, "map_watch: \"%s\" mapped but never drawn\n", title.c_str());
                        break;
                    }
                    std::printf("%.2f %.2f\n", msSince(start, *mappedAt), msSince(start, lastDrawn[main]));
                    rc = 0;
                    break;
                }
                wait = int(left) + 1;
            }
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, wait) == 0 && !mappedAt) {
                std::fprintf(stderr, "map_watch: no window \"%s\" within 10 s\n", title.c_str());
                break;
            }
            continue;
        }
        const Clock::time_point at = Clock::now();
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t w = reinterpret_cast<xcb_create_notify_event_t *>(e)->window;
            const uint32_t exposure = XCB_EVENT_MASK_EXPOSURE;
            xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &exposure);
            xcb_damage_create(c, xcb_generate_id(c), w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(c);
        } else if (type == XCB_EXPOSE) {
            lastDrawn[reinterpret_cast<xcb_expose_event_t *>(e)->window] = at;
        } else if (type == damageNotify) {
            const xcb_drawable_t drawn = reinterpret_cast<xcb_damage_notify_event_t *>(e)->drawable;
            lastDrawn[drawn] = at;
            if (firstDrawing && mappedAt && drawn == main) {
                std::printf("%.2f %.2f\n", msSince(start, *mappedAt), msSince(start, at));
                rc = 0;
                std::free(e);
                break;
            }
        } else if (type == XCB_MAP_NOTIFY && !mappedAt) {
            const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
            std::string name = property(c, w, netName, utf8);
            if (name.empty())
                name = property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (name == title) {
                main = w;
                mappedAt = at;
            }
        }
        std::free(e);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return rc;
}
