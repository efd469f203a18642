// What the game's tutorials share. One holds the screen at a time; it steps aside while any screen or panel is open
// and comes back after; and it never swallows a tap: whatever is under the finger gets it, and the tutorial hears
// of it a frame later. Each keeps its progress in a save of its own, so that it is shown once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/tutorial/tutorial.h"
#include "varnholt.h"

namespace Varnholt {

class GameTutorial : public BaseTutorial {
public:
    static constexpr float kSecondsBetween = 0.5f;  // from one tutorial's end to the next one's start

    bool IsActive() const override;
    bool IsFinished() const override;
    int Progress() const override;

    void Init() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override;

    // The one that has the screen, if any; it is hidden while play is covered.
    static Ref<GameTutorial> Shown();
    bool IsOnScreen() const { return isShown; }
    const std::string& Line() const { return line; }
    // Where the hand points, in screen pixels from the bottom left; nothing without a hand.
    std::optional<Vec2> PointerOnScreen() const;

    static std::string SaveName(Varnholt::TutorialID id);

protected:
    // Whether it has something to show now.
    virtual bool IsDue() const = 0;
    // Puts it on screen, again after a screen that was in the way has closed.
    virtual void Present() = 0;
    // After each tap while it is shown; `onBoard` when the press landed on something of the board.
    virtual void OnTapped(bool onBoard) = 0;
    // Every frame while it is shown.
    virtual void Follow() {}

    // Whether this scene's level has been shown for that many seconds of unscaled time.
    bool HasLevelRunFor(float seconds) const;
    void SetProgress(int progress);
    // Gives the screen up without finishing: there is more to come another time.
    void StepAside();

    // The gameplay page's message box with this line: at the height where it is already, above the dark layer, or
    // with its bottom at that height on the screen. It keeps clear of the board's arrows, the HUD, the power-up bar
    // and the hand, narrower or a little smaller where it must.
    void ShowLine(std::string_view text);
    void ShowLineOnDarkLayer(std::string_view text);
    void ShowLineOnDarkLayerAt(std::string_view text, float bottomOnScreen);
    void PointAt(Vec2 screenPoint, std::string_view animation);

    void OnCreate() override;

private:
    void OnUpdate() override;
    void Watch();
    void TrackTap();
    void Hide();
    void Release();
    void OnBoardTouched();

    Ref<TutorialBaseSave> save;
    bool isShown = false;
    double levelStartedAt = -1;  // unscaled
    std::string line;
    float lineBottom = 0;  // where the line is due, in pixels from the bottom of the screen
    std::optional<Vec2> pointer;
    int64_t pressFrame = -1;
    int64_t boardTouchFrame = -2;
    bool isPressed = false;
    bool isReleased = false;
};

// A lesson shows nowhere while this is true: another page or a panel is open, the level is over, or there is no
// gameplay page.
bool IsPlayCovered();

}  // namespace Varnholt
