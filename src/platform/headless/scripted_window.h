// A window that is never shown and whose input is posted by a test or a tool.
#pragma once

#include <utility>

#include "platform/window.h"

namespace platform {

class ScriptedWindow final : public Window {
public:
    explicit ScriptedWindow(glm::ivec2 size) : size(size) {}

    glm::ivec2 Size() const override { return size; }
    RefreshRate DisplayRefreshRate() const override { return refreshRate; }
    void PollEvents(std::vector<WindowEvent>& events) override {
        events.insert(events.end(), posted.begin(), posted.end());
        posted.clear();
    }
    void Present() override {}
    void SetTextEntry(bool on) override { textEntry = on; }
    void SetKeepAwake(bool on) override { keepAwake = on; }
    void SetFullScreen(bool on) override { fullScreen = on; }

    // Delivered at the start of the next frame.
    void Post(WindowEvent event) { posted.push_back(std::move(event)); }

    glm::ivec2 size;
    RefreshRate refreshRate{60, 1};
    bool textEntry = false;
    bool keepAwake = false;
    bool fullScreen = false;

private:
    std::vector<WindowEvent> posted;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string Text() const override { return content; }
    void SetText(const std::string& text) override { content = text; }

private:
    std::string content;
};

}  // namespace platform
