/*
 * Starts xdg-open as a separate process for each address and returns without waiting; each launch
 * first clears away the children that have ended.
 */
#include "platform/desktop/xdg_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

bool XdgUrlOpener::Launch(const std::string& url) {
    // waitpid gives 0 only for a child that still runs. An ended one is reaped here, so it does
    // not stay a zombie.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // Ctrl+C in our terminal must spare the browser
    pid_t child = 0;
    // True means that the program started, not that a page opened.
    const bool hasStarted = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (hasStarted) children.push_back(child);
    return hasStarted;
}

}  // namespace platform
