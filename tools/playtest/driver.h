// Carries out the commands of README.md on a simulation. Its positions are pixels from the top left.
#pragma once

#include "engine/serial/json_value.h"
#include "playtest/simulation.h"

namespace playtest {

class Driver {
public:
    explicit Driver(Simulation& simulation) : simulation(simulation) {}

    // {"ok":true,...} or {"ok":false,"error":"..."}
    engine::Json Run(std::string_view line);

private:
    void Dispatch(std::string_view line);

    void Wait(std::string_view arguments);
    void Tap(std::string_view arguments);
    void TapCell(std::string_view arguments);
    void TapButton(std::string_view name);
    void Drag(std::string_view arguments);
    void Scroll(std::string_view arguments);
    void Type(std::string_view text);
    void PressKey(std::string_view name);
    void Focus(std::string_view state);
    void Resize(std::string_view arguments);
    void SkipClock(std::string_view arguments);
    void Screenshot(std::string_view file);
    void State(std::string_view arguments);
    void Rects(std::string_view path);
    void Analytics(std::string_view arguments);
    void Quit(std::string_view arguments);

    Simulation& simulation;
    engine::Json reply;
};

}  // namespace playtest
