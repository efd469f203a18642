// The two popups that ask before a life is spent: on leaving a level, and on replaying it. When no life is at stake
// (one is locked, or lives are unlimited) neither shows, and the close callback gets true at once.
#pragma once

#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

// What the two share. Their callbacks are forgotten once the question is settled.
class QuitPopUpBase : public UIPage, public IPopupWindow {
public:
    Ref<Label> Title;
    Ref<Image> backgroundImage;
    Ref<Button> closeSmallButton;

    bool IsOpened() const override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    virtual void ExitPopCloseButton() { Close(false); }

protected:
    void Close(bool isConfirmed);

    Event<bool> pageClosed;
};

class UILevelQuitPopUp final : public QuitPopUpBase {
public:
    Ref<Button> confirmButton;

    // The callback learns whether the player wants to leave.
    static void Show(SimpleBoolCallback onPageClosed);

    void Init() override;
    void ExitPopUpConfirmExitButton() { Close(true); }
};

class UILevelQuitPopUpGameOver final : public QuitPopUpBase {
public:
    Ref<Button> replayButton;

    static void Show(SimpleBoolCallback onPageClosed, SimpleBoolCallback onReplayButtonClicked, bool isGameOverScreen);

    void Init() override;
    void ExitPopCloseButton() override;
    // The page stays up, since the replay reloads the scene.
    void ReplayGame();

private:
    Event<bool> replayPressed;
};

}  // namespace Varnholt
